/*
 * Runs one endless back-and-forth tween, created in Start.
 */
#include "game/run/MoveHorizontal.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game {

void MoveHorizontal::Start() {
    // Measured from the placed position: starting at local x 2 with moveSpaceX 5, the sweep runs
    // between 2 and 7.
    targetPositionX = GetTransform().LocalPosition().x + moveSpaceX;
    GetWorld()
        .Tweens()
        .MoveLocalX(GetTransform(), targetPositionX, timeMoving)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MoveHorizontal::Reflect(engine::TypeBuilder<MoveHorizontal>& type) {
    type.Field("moveSpaceX", &MoveHorizontal::moveSpaceX);
}

}  // namespace game
