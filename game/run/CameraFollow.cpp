#include "game/run/CameraFollow.h"

#include "engine/assets/Reflection.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/World.h"
#include "game/run/Level.h"

namespace game {

void CameraFollow::Start() {
    // The runner arrives with the level template, which a scene cannot point into: an unset target
    // follows the loaded level's runner (the anchor's first child).
    Level* level = Level::instance.Get();
    if (!Target && level && level->target && level->target->ChildCount() > 0)
        Target = level->target->GetChild(0);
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

void CameraFollow::Reflect(engine::TypeBuilder<CameraFollow>& type) {
    type.Field("Target", &CameraFollow::Target)
        .Field("camTransform", &CameraFollow::camTransform)
        .Field("SmoothTime", &CameraFollow::SmoothTime);
}

}  // namespace game
