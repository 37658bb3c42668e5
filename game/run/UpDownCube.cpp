/*
 * Runs one endless up-and-down tween, created in Start.
 */
#include "game/run/UpDownCube.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game {

void UpDownCube::Start() {
    // Measured from the placed height: starting at local y 1 with moveSpaceY 5, the sweep runs
    // between 1 and 6.
    targetPositionY = GetTransform().LocalPosition().y + moveSpaceY;
    GetWorld()
        .Tweens()
        .MoveLocalY(GetTransform(), targetPositionY, timeMoving)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UpDownCube::Reflect(engine::TypeBuilder<UpDownCube>& type) {
    type.Field("timeMoving", &UpDownCube::timeMoving).Field("moveSpaceY", &UpDownCube::moveSpaceY);
}

}  // namespace game
