#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace game {
class Level;
}

namespace authoring {

/// A level file instantiated on its own in a world of its own, with nothing running: for measuring
/// what it places. Main thread only.
class ScratchLevel {
public:
    /// Loads "Levels/Level_<map>" under `assetsRoot`; nothing, with `error` set, when the file is not
    /// an object tree with a Level.
    static std::unique_ptr<ScratchLevel> Load(const std::filesystem::path& assetsRoot, const std::string& map,
                                              std::string& error);

    engine::World& World() { return world; }
    game::Level& Level() { return *level; }

private:
    explicit ScratchLevel(const std::filesystem::path& assetsRoot);

    engine::World world;
    game::Level* level = nullptr;
};

}  // namespace authoring
