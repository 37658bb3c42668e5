/*
 * Turns plans into level files, one map at a time. Each goes through a check of its name, the
 * reading of its plan, the laying out of the course, the writing of the file and the rebuild of
 * its computed fields. The first step that fails ends that map with a false result, and after a
 * failed rebuild the earlier state of the file is put back.
 */
#include "authoring/LevelBuild.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "authoring/Course.h"
#include "authoring/LevelPlan.h"
#include "authoring/LevelReports.h"
#include "engine/assets/AssetDatabase.h"
#include "game/run/LevelManager.h"

namespace authoring {

namespace {

constexpr const char* plansFolder = "LevelPlans";

/// The map names of every plan in the folder, in order.
std::vector<std::string> EveryPlan(const std::filesystem::path& assetsRoot) {
    std::vector<std::string> maps;
    std::error_code failed;
    // With the error code, a missing folder yields an empty list instead of an exception, and
    // BuildLevels reports that there are no plans.
    for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / plansFolder, failed))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            maps.push_back(entry.path().stem().string());
    std::sort(maps.begin(), maps.end());
    return maps;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Replaces the file in one rename, so that it never holds half of either version.
bool WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temporary = file;
    // Beside the target, so that the rename stays on one file system.
    temporary += ".build";
    {
        // The block closes the stream, so that its buffer is written out before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) return false;
    }
    std::error_code failed;
    std::filesystem::rename(temporary, file, failed);
    if (!failed) return true;
    std::filesystem::remove(temporary, failed);
    return false;
}

/// Builds one level; false (with its error line printed) when it is not built.
bool Build(const std::filesystem::path& assetsRoot, const std::string& map) {
    std::string path = game::LevelManager::LEVEL_PATH + map;
    // Checked before the name goes into the path of the plan or of the level file; an empty result
    // means refusal, with the reason in `why`.
    if (std::string why; engine::AssetDatabase::FileUnder(assetsRoot, path, ".json", why).empty()) {
        fmt::print(stderr, "levels build: map name \"{}\" is refused: {}\n", map, why);
        return false;
    }
    PlanRead read = ReadLevelPlan(assetsRoot / plansFolder / (map + ".json"), map);
    if (!read.plan) {
        fmt::print(stderr, "{}\n", read.error);
        return false;
    }
    std::filesystem::path file = assetsRoot / (path + ".json");
    // Read before the file is replaced. It is empty when the level is new, and a failed rebuild
    // then deletes the file.
    std::optional<std::string> before = ReadBytes(file);
    if (!WriteBytes(file, LayCourse(*read.plan).dump(1) + "\n")) {
        fmt::print(stderr, "{}: cannot be written\n", file.string());
        return false;
    }
    if (RebuildLevels(assetsRoot, {map}) == 0) return true;
    std::error_code failed;
    if (before)
        WriteBytes(file, *before);
    else
        std::filesystem::remove(file, failed);
    return false;
}

}  // namespace

int BuildLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps) {
    std::vector<std::string> names = maps.empty() ? EveryPlan(assetsRoot) : maps;
    if (names.empty()) {
        fmt::print(stderr, "levels build: no plans under {}\n", (assetsRoot / plansFolder).string());
        return 1;
    }
    int failed = 0;
    // A failed map does not stop those after it.
    for (const std::string& map : names) failed += Build(assetsRoot, map) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}

}  // namespace authoring
