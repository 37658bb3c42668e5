/*
 * Picks the first active and enabled settings in the order the world returns them.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"

namespace engine {

RenderSettings* RenderSettings::Of(const World& world) {
    for (RenderSettings* s : world.FindObjectsOfType<RenderSettings>())
        if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace engine
