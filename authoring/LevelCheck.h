#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "authoring/DifficultyScore.h"
#include "authoring/LevelTrial.h"

namespace authoring {

/// The checks of one map, as a row of `stackrise levels check`.
struct CheckRow {
    std::string map;
    std::vector<int> positions;
    float stairStep = 0;
    /// The track's length and time.
    float length = 0;
    float duration = 0;
    /// Walls on the track before the bonus staircase.
    int walls = 0;
    std::optional<int> tightestMargin;
    DifficultyScore difficulty;
    /// "won" or "lost" (or "not run") for the autoplayer, and for a run with no input after the
    /// first tap.
    std::string bot = "not run";
    double botSeconds = 0;
    int bonusStep = 0;
    std::string noInput = "not run";
    /// The map has no level file: nothing else was checked.
    bool missing = false;
    /// One line per failed check.
    std::vector<std::string> problems;

    /// "ok", "failed" or "missing".
    std::string Status() const;
};

/// Checks one map: its file loads; its stored points, duration and bonus steps are the computed
/// ones; no ground is met from the side without a wall; its bonus staircase is valid; the stair budget
/// along its track (reported, with the difficulty score); at its first position of the order the
/// autoplayer wins it and a run with no input after the first tap loses it (`play` runs those).
CheckRow CheckLevel(const std::filesystem::path& assetsRoot, const std::string& map, const PlayTrial& play);

/// The rows as a JSON array, one object per map with the table's columns as fields (and the
/// difficulty's parts, the problems and the status).
std::string RowsAsJson(const std::vector<CheckRow>& rows);

}  // namespace authoring
