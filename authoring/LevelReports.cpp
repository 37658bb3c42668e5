/*
 * Picks a list of maps, hands them one by one to the rebuild or the check, and turns the outcomes
 * into printed lines and an exit code. Rebuilding prints a result as soon as it has one, while
 * checking gathers rows first and prints the table once the progress bar is gone. Results go to
 * standard output and complaints to standard error, and a level that fails does not stop the ones
 * after it.
 */
#include "authoring/LevelReports.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "authoring/LevelCheck.h"
#include "authoring/LevelMeasure.h"
#include "authoring/LevelRebuild.h"
#include "authoring/ProgressBar.h"
#include "authoring/QuietConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "game/data/LevelOrder.h"
#include "game/run/LevelManager.h"

namespace authoring {

namespace {

/// The map names of every level file in the folder, in order.
std::vector<std::string> EveryMap(const std::filesystem::path& assetsRoot) {
    std::vector<std::string> maps;
    std::error_code failed;
    const std::string prefix = "Level_", suffix = ".json";
    // With the error_code a folder that cannot be opened gives an empty range instead of an
    // exception, so the caller simply finds no maps.
    for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / "Levels", failed)) {
        std::string name = entry.path().filename().string();
        // The length test is strict, so a bare "Level_.json" yields no empty map name.
        // "Level_31.json" has 13 characters, and 13 - 6 - 5 leaves the 2 of "31".
        if (entry.is_regular_file() && name.size() > prefix.size() + suffix.size() &&
            name.starts_with(prefix) && name.ends_with(suffix))
            maps.push_back(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
    }
    // Directory order is unspecified. The names are compared as text, so "10" comes before "2".
    std::sort(maps.begin(), maps.end());
    return maps;
}

/// Runs `each` on the named maps (every level file with none); returns 0 when it held for all.
int ForEachLevel(const char* command, const std::filesystem::path& assetsRoot,
                 const std::vector<std::string>& maps, const std::function<bool(const std::string&)>& each) {
    std::vector<std::string> names = maps.empty() ? EveryMap(assetsRoot) : maps;
    if (names.empty()) {
        fmt::print(stderr, "levels {}: no level files under {}\n", command, (assetsRoot / "Levels").string());
        return 1;
    }
    // This silences the log only: what the callbacks print through fmt still appears.
    QuietConsole quiet(true);
    int failed = 0;
    for (const std::string& map : names) failed += each(map) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}

}  // namespace

int RebuildLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps) {
    return ForEachLevel("rebuild", assetsRoot, maps, [&](const std::string& map) {
        // The mode defaults to Write, so a false `written` means failure here.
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

namespace {

std::string Positions(const std::vector<int>& positions) {
    return positions.empty() ? "-" : fmt::format("{}", fmt::join(positions, ","));
}

void PrintTable(const std::vector<CheckRow>& rows) {
    // Heading and rows share this format so that the columns line up. Decimals are turned to text
    // first, which lets "-" stand in the same column. A cell wider than its column is not cut; it
    // pushes the rest of its row to the right.
    constexpr const char* format = "{:<6} {:<9} {:>4} {:>7} {:>5} {:>6} {:>10} {:<13} {:>5}  {}\n";
    fmt::print(fmt::runtime(format), "map", "positions", "step", "length", "walls", "margin", "difficulty",
               "bot", "bonus", "result");
    for (const CheckRow& r : rows) {
        if (r.missing) {
            fmt::print(fmt::runtime(format), r.map, Positions(r.positions), "-", "-", "-", "-", "-", "-", "-",
                       r.Status());
            continue;
        }
        std::string bot = r.bot == "not run" ? r.bot : fmt::format("{} {:.1f}s", r.bot, r.botSeconds);
        fmt::print(fmt::runtime(format), r.map, Positions(r.positions), fmt::format("{:.1f}", r.stairStep),
                   fmt::format("{:.1f}", r.length), r.walls,
                   r.tightestMargin ? std::to_string(*r.tightestMargin) : std::string("-"),
                   fmt::format("{:.1f}", r.difficulty.Total()), bot,
                   r.bonusStep > 0 ? fmt::format("x{}", r.bonusStep) : std::string("-"), r.Status());
    }
}

}  // namespace

int CheckLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps,
                const CheckOptions& options) {
    const bool named = !maps.empty();
    std::vector<std::string> names = named ? maps : game::LevelOrder::MapNames();
    std::vector<CheckRow> rows;
    {
        // The block ends before the table is printed: the bar goes first and erases its line, then
        // the log gets the console back. Log problems are not echoed, so they cannot break into
        // the bar.
        QuietConsole quiet(false);
        ProgressBar progress(static_cast<int>(names.size()));
        for (const std::string& map : names) {
            // Each turn adds exactly one row, refused names included, so the row count is the
            // number of maps finished.
            progress.Show(static_cast<int>(rows.size()), "Level_" + map);
            if (std::string why = engine::AssetDatabase::CheckPath(game::LevelManager::LEVEL_PATH + map);
                !why.empty()) {
                // A refused name becomes a row with a problem: it is not passed to CheckLevel, yet
                // it shows in the table and counts as failed.
                CheckRow refused;
                refused.map = map;
                refused.problems.push_back(fmt::format("map name \"{}\" is refused: {}", map, why));
                rows.push_back(refused);
                continue;
            }
            rows.push_back(CheckLevel(assetsRoot, map, options.play));
        }
    }
    PrintTable(rows);
    const bool missingFails = named || options.requireAll;
    int ok = 0, failed = 0, missing = 0;
    for (const CheckRow& row : rows) {
        for (const std::string& problem : row.problems)
            fmt::print(stderr, "Level_{}: {}\n", row.map, problem);
        if (row.missing) {
            ++missing;
            fmt::print(stderr, "Level_{}: missing: no level file for position {}; {}\n", row.map,
                       Positions(row.positions), missingFails ? "a failure" : "skipped");
        }
        // A tolerated missing map is neither ok nor failed, and one that fails is counted under
        // both failed and missing. With three good maps, one with a problem and one merely
        // missing, the order gives 3 ok, 1 failed, 1 missing; the same maps named give 3 ok, 2
        // failed, 1 missing.
        if (!row.problems.empty() || (row.missing && missingFails))
            ++failed;
        else if (!row.missing)
            ++ok;
    }
    fmt::print("{} maps: {} ok, {} failed, {} missing\n", rows.size(), ok, failed, missing);
    if (!options.jsonFile.empty()) {
        std::ofstream out(options.jsonFile, std::ios::binary | std::ios::trunc);
        out << RowsAsJson(rows);
        // A failed open also leaves the stream bad, so it is caught here, and the command then
        // returns 1 even if the levels passed.
        if (!out) {
            fmt::print(stderr, "levels check: cannot write {}\n", options.jsonFile.string());
            return 1;
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace authoring
