#pragma once

#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/run/MapColorScriptable.h"

namespace game {

/// Gives each level a random colour set on the shared wall and ground materials, so every wall and
/// piece of ground changes at once. Shown level "1" keeps the materials' own colours.
class MapColorController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MapColorController>& type);

    MapColorScriptable mapColorConfig;
    std::shared_ptr<engine::Material> landMaterial;
    std::shared_ptr<engine::Material> wallMaterial;

    void Start() override;

    void LoadMapColor();
};

}  // namespace game
