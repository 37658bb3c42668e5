/*
 * Rebuilds level files one after another through game::RebuildLevelFile, taking the given names
 * or, without names, those found in the Levels folder.
 */
#include "app/LevelsCommand.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "game/run/LevelAuthoring.h"

namespace app {

namespace {

/// The map names of every level file in the folder, in order.
std::vector<std::string> EveryMap(const std::filesystem::path& assetsRoot) {
    std::vector<std::string> maps;
    // With an error code a missing folder gives an empty listing instead of an exception, and the
    // caller reports that.
    std::error_code failed;
    const std::string prefix = "Level_", suffix = ".json";
    for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / "Levels", failed)) {
        std::string name = entry.path().filename().string();
        // The strict size check refuses "Level_.json", which has no map name. "Level_31.json" has
        // 13 characters, so 13 - 6 - 5 leaves the 2 of "31".
        if (entry.is_regular_file() && name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
            name.ends_with(suffix))
            maps.push_back(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
    }
    // Directory order is unspecified; sorting fixes it, as text, so "10" comes before "2".
    std::sort(maps.begin(), maps.end());
    return maps;
}

}  // namespace

int RunLevelsRebuild(const std::vector<std::string>& maps) {
    // The world is made only to find the assets folder.
    engine::World world;
    return RunLevelsRebuild(world.Assets().Root(), maps);
}

int RunLevelsRebuild(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps) {
    std::vector<std::string> names = maps.empty() ? EveryMap(assetsRoot) : maps;
    if (names.empty()) {
        fmt::print(stderr, "levels rebuild: no level files under {}\n", (assetsRoot / "Levels").string());
        return 1;
    }
    int failed = 0;
    for (const std::string& map : names) {
        game::LevelRebuild result = game::RebuildLevelFile(assetsRoot, map);
        if (!result.written) {
            fmt::print(stderr, "Level_{}: not rebuilt: {}\n", map, result.error);
            // One bad level does not stop the others; it only turns the exit code to 1.
            ++failed;
            continue;
        }
        fmt::print("Level_{}: {} points, {:.2f} s, {} bonus steps\n", map, result.points, result.duration,
                   result.steps);
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace app
