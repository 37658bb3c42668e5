/*
 * Turns the object by the same step in each update.
 */
#include "game/screens/RotateAnimation.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

void RotateAnimation::Update() {
    // The length of direction scales the step: (0, 0, 2) with speed 3 turns 6 degrees about z.
    GetTransform().Rotate(direction * rotateSpeed, engine::Space::Self);
}

void RotateAnimation::Reflect(engine::TypeBuilder<RotateAnimation>& type) {
    type.Field("rotateSpeed", &RotateAnimation::rotateSpeed).Field("direction", &RotateAnimation::direction);
}

}  // namespace game
