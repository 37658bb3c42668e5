#include "authoring/LevelReports.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "authoring/LevelRebuild.h"
#include "engine/core/Log.h"

namespace authoring {

namespace {

/// The map names of every level file in the folder, in order.
std::vector<std::string> EveryMap(const std::filesystem::path& assetsRoot) {
    std::vector<std::string> maps;
    std::error_code failed;
    const std::string prefix = "Level_", suffix = ".json";
    for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / "Levels", failed)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > prefix.size() + suffix.size() &&
            name.starts_with(prefix) && name.ends_with(suffix))
            maps.push_back(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
    }
    std::sort(maps.begin(), maps.end());
    return maps;
}

/// While it lives, the terminal shows the log's warnings and errors only: the authoring steps run the
/// level's own code, whose debug lines (the track's "distance: ...") are not the command's output.
class ProblemsOnlyOnTerminal {
public:
    ProblemsOnlyOnTerminal()
        : sink(engine::Log::AddSink([](const engine::LogLine& line) {
              if (line.level != engine::LogLevel::Info) fmt::print(stderr, "{}\n", line.text);
          })) {
        engine::Log::SetConsole(false);
    }
    ~ProblemsOnlyOnTerminal() {
        engine::Log::SetConsole(true);
        engine::Log::RemoveSink(sink);
    }
    ProblemsOnlyOnTerminal(const ProblemsOnlyOnTerminal&) = delete;
    ProblemsOnlyOnTerminal& operator=(const ProblemsOnlyOnTerminal&) = delete;

private:
    engine::Log::SinkId sink;
};

/// Runs `each` on the named maps (every level file with none); returns 0 when it held for all.
int ForEachLevel(const char* command, const std::filesystem::path& assetsRoot,
                 const std::vector<std::string>& maps, const std::function<bool(const std::string&)>& each) {
    std::vector<std::string> names = maps.empty() ? EveryMap(assetsRoot) : maps;
    if (names.empty()) {
        fmt::print(stderr, "levels {}: no level files under {}\n", command, (assetsRoot / "Levels").string());
        return 1;
    }
    ProblemsOnlyOnTerminal quiet;
    int failed = 0;
    for (const std::string& map : names) failed += each(map) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}

}  // namespace

int RebuildLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps) {
    return ForEachLevel("rebuild", assetsRoot, maps, [&](const std::string& map) {
        LevelRebuild result = RebuildLevelFile(assetsRoot, map);
        if (!result.written) {
            fmt::print(stderr, "Level_{}: not rebuilt: {}\n", map, result.error);
            return false;
        }
        fmt::print("Level_{}: {} points, {:.2f} s, {} bonus steps\n", map, result.points, result.duration,
                   result.steps);
        return true;
    });
}

int CheckLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps) {
    return ForEachLevel("check", assetsRoot, maps, [&](const std::string& map) {
        LevelRebuild result = RebuildLevelFile(assetsRoot, map, RebuildMode::Check);
        if (!result.error.empty()) {
            fmt::print(stderr, "Level_{}: not checked: {}\n", map, result.error);
            return false;
        }
        if (!result.upToDate)
            fmt::print(stderr,
                       "Level_{0}: the stored points, duration or bonus steps are not the computed ones "
                       "(stackrise levels rebuild {0} rewrites them)\n",
                       map);
        for (const SideEntry& entry : result.sideEntries)
            fmt::print(
                stderr,
                "Level_{}: \"{}\" (top {:.2f}) is met from the side at x {:.2f}, z {:.2f} by a runner at "
                "height {:.2f}, with no wall in front\n",
                map, entry.ground, entry.top, entry.at.x, entry.at.y, entry.from);
        bool ok = result.upToDate && result.sideEntries.empty();
        if (ok)
            fmt::print("Level_{}: ok ({} points, {:.2f} s, {} bonus steps)\n", map, result.points,
                       result.duration, result.steps);
        return ok;
    });
}

}  // namespace authoring
