/*
 * Reacts to corner volumes by tweening the object's heading by 90 degrees, releasing the body's
 * rotation freeze meanwhile.
 */
#include "game/run/RotateMovement.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/tween/TweenManager.h"
#include "game/run/Tag.h"

namespace game {

void RotateMovement::OnTriggerEnter(engine::Collider& other) {
    engine::Object& volume = other.Owner();
    // The same volume can turn the object again only after a different corner volume has.
    if (lastTarget == &volume) return;
    bool left = volume.CompareTag(Tag::rotateLeft);
    if (!left && !volume.CompareTag(Tag::rotateRight)) return;
    OnRotate(left);
    lastTarget = volume;
}

void RotateMovement::OnRotate(bool rotateLeft) {
    // A toggle: it lifts the freeze only if it is set when the turn starts.
    if (playerRigibody) playerRigibody->constraints ^= engine::RigidbodyConstraints::FreezeRotationY;
    glm::vec3 e = GetTransform().EulerAngles();
    // Relative to the current heading: from 90 degrees, left leads to 0 and right to 180.
    glm::vec3 to{e.x, e.y + (rotateLeft ? -90.0f : 90.0f), e.z};
    GetWorld()
        .Tweens()
        .Rotate(GetTransform(), to, turnSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([body = playerRigibody] {
            if (body) body->constraints |= engine::RigidbodyConstraints::FreezeRotationY;
        });
}

void RotateMovement::Reflect(engine::TypeBuilder<RotateMovement>& type) {
    type.Field("playerRigibody", &RotateMovement::playerRigibody);
}

}  // namespace game
