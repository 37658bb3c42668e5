/*
 * Reparents an entering coin to the magnet and tweens it to the local origin.
 */
#include "game/run/MagnetController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/run/Tag.h"

namespace game {

void MagnetController::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(Tag::coin)) return;
    engine::Transform& coin = other.Owner().GetTransform();
    // Parented first, so that local zero means the magnet's centre even while it moves.
    coin.SetParent(&GetTransform(), true);
    GetWorld().Tweens().MoveLocal(coin, glm::vec3(0), pullSeconds);
}

}  // namespace game
