#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "authoring/DifficultyScore.h"
#include "authoring/LevelSurvey.h"
#include "authoring/StairBudget.h"

namespace authoring {

/// A level file measured for the position it is first played at: what it places, the stair budget
/// along its track and its difficulty.
struct LevelMeasure {
    std::string map;
    /// The positions of the level order that play it (1-based); empty for a map outside the order.
    std::vector<int> positions;
    /// The stair step of its first position (1.5 outside the order), and the stock it starts with.
    float stairStep = 1.5f;
    float startStairs = 0;
    LevelSurvey survey;
    StairBudget budget;
    DifficultyScore difficulty;
    /// What is wrong with its bonus staircase.
    std::vector<std::string> staircaseProblems;
};

/// The positions of the level order that play `map`.
std::vector<int> PositionsOf(const std::string& map);
/// Whether "Levels/Level_<map>.json" exists under `assetsRoot`.
bool LevelFileExists(const std::filesystem::path& assetsRoot, const std::string& map);

/// Loads and measures one level file; nothing, with `error` set, when it cannot be loaded.
std::optional<LevelMeasure> MeasureLevel(const std::filesystem::path& assetsRoot, const std::string& map,
                                         std::string& error);

}  // namespace authoring
