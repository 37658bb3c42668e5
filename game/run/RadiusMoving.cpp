/*
 * Moves and turns the object a little each frame, scaled by frame time.
 */
#include "game/run/RadiusMoving.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void RadiusMoving::Update() {
    float dt = GetWorld().GetTime().Delta();
    // At the default 10 units and 1 degree per second, a full circle takes 360 s with a radius of
    // about 573 units.
    GetTransform().Translate({0, 0, movingSpeed * dt}, engine::Space::Self);
    GetTransform().Rotate({0, rotateSpeed * dt, 0}, engine::Space::Self);
}

void RadiusMoving::Reflect(engine::TypeBuilder<RadiusMoving>& type) {
    type.Field("rotateSpeed", &RadiusMoving::rotateSpeed).Field("movingSpeed", &RadiusMoving::movingSpeed);
}

}  // namespace game
