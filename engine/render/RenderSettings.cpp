/*
 * Finds the settings in force, the first active and enabled ones the world lists, and makes the
 * skybox a field files can set.
 */
#include "engine/render/RenderSettings.h"

#include "engine/assets/Reflection.h"
#include "engine/core/World.h"

namespace engine {

RenderSettings* RenderSettings::Of(const World& world) {
    for (RenderSettings* s : world.FindObjectsOfType<RenderSettings>())
        if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& type) {
    type.Field("skybox", &RenderSettings::skybox);
}

}  // namespace engine
