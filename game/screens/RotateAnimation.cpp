/*
 * Turns each axis by its direction component times rotateSpeed, so the defaults give (0, 0, 3) per
 * Update.
 */
#include "game/screens/RotateAnimation.h"

#include "engine/core/Transform.h"

namespace game {

void RotateAnimation::Update() { GetTransform().Rotate(direction * rotateSpeed, engine::Space::Self); }

}  // namespace game
