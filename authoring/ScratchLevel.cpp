/*
 * Builds a separate world, registers the run's types in it and instantiates one level file there
 * for inspection. Failures return null with the reason in `error`, and the half-built world is
 * destroyed with its owner.
 */
#include "authoring/ScratchLevel.h"

#include <fmt/format.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/RunTypes.h"

namespace authoring {

ScratchLevel::ScratchLevel(const std::filesystem::path& assetsRoot) : world(engine::WorldConfig{assetsRoot}) {
    // Done in the constructor so that the types are known before Load reads the file.
    game::RegisterRunTypes(world.Assets().Reflection());
}

std::unique_ptr<ScratchLevel> ScratchLevel::Load(const std::filesystem::path& assetsRoot,
                                                 const std::string& map, std::string& error) {
    std::string path = game::LevelManager::LEVEL_PATH + map;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ScratchLevel> scratch(new ScratchLevel(assetsRoot));
    auto source = scratch->world.Assets().Load<const engine::ObjectTemplate>(path);
    if (!source || source->Nodes().empty()) {
        error = fmt::format("{}: not a readable object tree", path);
        return nullptr;
    }
    engine::Object& root = scratch->world.Instantiate(*source);
    // The Level belongs to the scratch world, so this pointer is good only while the ScratchLevel
    // lives.
    scratch->level = root.GetComponentInChildren<game::Level>(true);
    if (!scratch->level) {
        error = fmt::format("{}: no Level component", path);
        return nullptr;
    }
    return scratch;
}

}  // namespace authoring
