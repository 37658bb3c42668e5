/*
 * Applies a frame-time-scaled turn each frame, so the frame rate does not matter; 10 degrees per
 * second makes a turn in 36 s.
 */
#include "game/run/RotateCube.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void RotateCube::Update() {
    GetTransform().Rotate({0, rotateSpeed * GetWorld().GetTime().Delta(), 0}, engine::Space::Self);
}

void RotateCube::Reflect(engine::TypeBuilder<RotateCube>& type) {
    type.Field("rotateSpeed", &RotateCube::rotateSpeed);
}

}  // namespace game
