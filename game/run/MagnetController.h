#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

/// The magnet's attraction volume around the runner: a coin that enters it becomes its child and is
/// drawn to its centre, where the runner takes it. The volume needs a body of its own (kinematic),
/// so that its entries reach this component and not the runner.
class MagnetController : public engine::Component {
public:
    static constexpr float pullSeconds = 0.5f;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
