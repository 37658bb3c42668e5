#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Sweeps its object back and forth along local x, from where it starts to moveSpaceX further.
class MoveHorizontal : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MoveHorizontal>& type);

    /// Seconds of one sweep; fixed, not set in the scene.
    float timeMoving = 3;
    float moveSpaceX = 5;
    /// The far end of the sweep.
    float targetPositionX = 0;

    void Start() override;
};

}  // namespace game
