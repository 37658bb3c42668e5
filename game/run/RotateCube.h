#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Spins its object about its own up axis.
class RotateCube : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RotateCube>& type);

    /// Degrees per second.
    float rotateSpeed = 10;

    void Update() override;
};

}  // namespace game
