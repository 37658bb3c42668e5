#include "game/run/CameraFollow.h"

#include "engine/core/SmoothDamp.h"
#include "engine/core/World.h"

namespace game {

void CameraFollow::Start() {
    GetOffset();
}

void CameraFollow::GetOffset() {
    if (!Target || !camTransform) return;
    Offset = camTransform->Position() - Target->Position();
}

void CameraFollow::LateUpdate() {
    if (!Target || !camTransform) return;
    glm::vec3 goal = Target->Position() + Offset;
    float dt = GetWorld().GetTime().Delta();
    camTransform->SetPosition(engine::SmoothDamp(GetTransform().Position(), goal, velocity, SmoothTime, dt));
}

}  // namespace game
