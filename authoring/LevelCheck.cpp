/*
 * Puts one level through its file checks, its measurement and two played runs, and gathers the
 * outcome in a CheckRow that can be written as JSON. The steps run in that order and add to one
 * list of problems, so a level can report several at once. A level with no file ends the work at
 * the start, and one that cannot be measured ends it before the runs. Whatever was not reached
 * keeps the row's default values.
 */
#include "authoring/LevelCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "authoring/LevelMeasure.h"
#include "authoring/LevelRebuild.h"

namespace authoring {

// Worked out afresh at each call, so a problem added later turns "ok" into "failed"; a missing
// file outranks the problems.
std::string CheckRow::Status() const {
    return missing ? "missing" : problems.empty() ? "ok" : "failed";
}

namespace {

void StaticChecks(const std::filesystem::path& assetsRoot, CheckRow& row) {
    LevelRebuild rebuilt = RebuildLevelFile(assetsRoot, row.map, RebuildMode::Check);
    // Without a rebuilt level there is nothing to compare, so the other static checks are skipped;
    // CheckLevel still goes on to measure the file.
    if (!rebuilt.error.empty()) {
        row.problems.push_back(rebuilt.error);
        return;
    }
    if (!rebuilt.upToDate)
        row.problems.push_back(
            fmt::format("the stored points, duration or bonus steps are not the computed ones (stackrise "
                        "levels rebuild {} "
                        "rewrites them)",
                        row.map));
    // The place is a point on the ground plane, so its y member holds the world's z.
    for (const SideEntry& entry : rebuilt.sideEntries)
        row.problems.push_back(
            fmt::format("\"{}\" (top {:.2f}) is met from the side at x {:.2f}, z {:.2f} by a runner at "
                        "height {:.2f}, with "
                        "no wall in front",
                        entry.ground, entry.top, entry.at.x, entry.at.y, entry.from));
}

// Needs at least one position in the row, since front() of an empty vector is undefined;
// CheckLevel tests this before calling.
void Trials(const PlayTrial& play, CheckRow& row) {
    int position = row.positions.front();
    TrialRun bot = play(position, true);
    // A run that names no map is not compared; a different name means the result belongs to
    // another level.
    if (!bot.map.empty() && bot.map != row.map)
        row.problems.push_back(fmt::format("position {} played map {}, not this one", position, bot.map));
    row.bot = bot.ended ? (bot.won ? "won" : "lost") : "did not end";
    row.botSeconds = bot.seconds;
    row.bonusStep = bot.bonusStep;
    for (const std::string& problem : bot.problems) row.problems.push_back("autoplayer run: " + problem);
    // Tests the win alone, so a loss and a run that did not end both count, and the text tells
    // them apart.
    if (!bot.won)
        row.problems.push_back(
            fmt::format("the autoplayer does not win it at position {} ({} after {:.1f} s)", position,
                        row.bot, bot.seconds));
    TrialRun idle = play(position, false);
    row.noInput = idle.ended ? (idle.won ? "won" : "lost") : "did not end";
    for (const std::string& problem : idle.problems) row.problems.push_back("run with no input: " + problem);
    // The opposite demand to the run above: with no input the level has to end, and end in a loss.
    // A run that goes on without end fails too.
    if (!idle.ended || idle.won)
        row.problems.push_back(
            fmt::format("a run with no input after the first tap does not lose it at position {} ({})",
                        position, row.noInput));
}

}  // namespace

CheckRow CheckLevel(const std::filesystem::path& assetsRoot, const std::string& map, const PlayTrial& play) {
    CheckRow row;
    row.map = map;
    // Filled in before the file test, so that the row of a missing level still shows where the
    // order uses it.
    row.positions = PositionsOf(map);
    if (!LevelFileExists(assetsRoot, map)) {
        row.missing = true;
        return row;
    }
    StaticChecks(assetsRoot, row);
    std::string error;
    std::optional<LevelMeasure> measured = MeasureLevel(assetsRoot, map, error);
    if (!measured) {
        row.problems.push_back(error);
        return row;
    }
    row.stairStep = measured->stairStep;
    row.length = measured->survey.track.Length();
    row.duration = measured->survey.duration;
    // A wall that begins exactly at the staircase, or beyond it, is not counted.
    for (const Feature* wall : measured->survey.Of(FeatureKind::Wall))
        if (wall->OnTrack() && wall->enter < measured->survey.staircaseAt) ++row.walls;
    row.tightestMargin = measured->budget.tightestMargin;
    row.difficulty = measured->difficulty;
    for (const std::string& problem : measured->staircaseProblems) row.problems.push_back(problem);
    // Only a map the game can reach is played; without plays its file checks are the whole check.
    if (play && row.positions.empty())
        row.problems.push_back("not in the level order, so not played (its stair step is unknown)");
    else if (play)
        Trials(play, row);
    return row;
}

namespace {

/// Hundredths are as fine as a designer reads them.
double Rounded(double value) {
    // Scales, rounds to a whole number and scales back: 3.14159 becomes 314.159, then 314, then
    // 3.14.
    return std::round(value * 100) / 100;
}

}  // namespace

std::string RowsAsJson(const std::vector<CheckRow>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const CheckRow& row : rows) {
        nlohmann::json parts = nlohmann::json::object();
        // Parts and names are matched by index, so both arrays must keep the same order.
        for (std::size_t i = 0; i < row.difficulty.parts.size(); ++i)
            parts[DifficultyScore::partNames[i]] = Rounded(row.difficulty.parts[i]);
        // An absent margin is written as null, which keeps it apart from a margin of 0.
        out.push_back({{"map", row.map},
                       {"positions", row.positions},
                       {"stairStep", Rounded(row.stairStep)},
                       {"length", Rounded(row.length)},
                       {"duration", Rounded(row.duration)},
                       {"walls", row.walls},
                       {"tightestMargin", row.tightestMargin ? nlohmann::json(*row.tightestMargin) : nullptr},
                       {"difficulty", Rounded(row.difficulty.Total())},
                       {"difficultyParts", parts},
                       {"bot", row.bot},
                       {"botSeconds", Rounded(row.botSeconds)},
                       {"bonusStep", row.bonusStep},
                       {"noInput", row.noInput},
                       {"status", row.Status()},
                       {"problems", row.problems}});
    }
    // Indents by two spaces; an empty list of rows still gives a valid document, "[]".
    return out.dump(2) + "\n";
}

}  // namespace authoring
