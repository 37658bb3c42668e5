/*
 * Hands the motion to one endless back-and-forth tween, so no per-frame code is needed; from local
 * y 2 with the default distance of 5, it sweeps between 2 and 7.
 */
#include "game/run/UpDownCube.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game {

void UpDownCube::Start() {
    targetPositionY = GetTransform().LocalPosition().y + moveSpaceY;
    GetWorld()
        .Tweens()
        .MoveLocalY(GetTransform(), targetPositionY, timeMoving)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
