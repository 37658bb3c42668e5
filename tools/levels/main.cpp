// Writes the level files of positions 1 to 6 (assets/Levels/Level_<map>.json) from their plans, then
// runs the level rebuild on each, so that the stored points, duration and bonus steps are computed.
// Usage: stackrise_levelgen ASSETS_FOLDER

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/run/LevelAuthoring.h"
#include "tools/levels/Course.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::path assets = argv[1];
    int failed = 0;
    for (const levelgen::MapPlan& plan : levelgen::MapPlans()) {
        levelgen::LevelBuilder level(plan.map, levelgen::Track(plan.legs));
        levelgen::LayCourse(plan, level);
        std::filesystem::path file = assets / "Levels" / ("Level_" + plan.map + ".json");
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << level.Build().dump(1) << '\n';
            if (!out) {
                fmt::print(stderr, "{}: cannot be written\n", file.string());
                ++failed;
                continue;
            }
        }
        game::LevelRebuild rebuilt = game::RebuildLevelFile(assets, plan.map);
        if (!rebuilt.written) {
            fmt::print(stderr, "Level_{}: {}\n", plan.map, rebuilt.error);
            ++failed;
            continue;
        }
        fmt::print("Level_{}: {} points, {:.1f} s, {} bonus steps\n", plan.map, rebuilt.points, rebuilt.duration,
                   rebuilt.steps);
    }
    return failed == 0 ? 0 : 1;
}
