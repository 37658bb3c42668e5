#pragma once

#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class World;

/// The scene's lighting and sky, kept on an object of the scene so that each scene brings its own.
class RenderSettings : public Component {
public:
    static void Reflect(TypeBuilder<RenderSettings>& type);

    /// The sky drawn behind everything by cameras that clear to the skybox; empty: none.
    std::shared_ptr<Material> skybox;

    /// The active and enabled settings of the loaded scene, or null.
    static RenderSettings* Of(const World& world);
};

}  // namespace engine
