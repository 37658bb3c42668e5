// Writes the level files of positions 1 to 6 (assets/Levels/Level_<map>.json) from their plans, runs
// the level rebuild on them, so that the stored points, duration and bonus steps are computed, and
// then the level check.
// Usage: stackrise_levelgen ASSETS_FOLDER

#include <fmt/format.h>

#include <fstream>

#include "authoring/LevelReports.h"
#include "tools/levels/Course.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::path assets = argv[1];
    std::vector<std::string> maps;
    for (const levelgen::MapPlan& plan : levelgen::MapPlans()) {
        levelgen::LevelBuilder level(plan.map, levelgen::Track(plan.legs));
        levelgen::LayCourse(plan, level);
        std::filesystem::path file = assets / "Levels" / ("Level_" + plan.map + ".json");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << level.Build().dump(1) << '\n';
        if (!out) {
            fmt::print(stderr, "{}: cannot be written\n", file.string());
            return 1;
        }
        maps.push_back(plan.map);
    }
    if (authoring::RebuildLevels(assets, maps) != 0) return 1;
    return authoring::CheckLevels(assets, maps);
}
