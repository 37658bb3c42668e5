#pragma once

#include <array>
#include <string>

#include "authoring/LevelSurvey.h"
#include "authoring/StairBudget.h"

namespace authoring {

/// A level's difficulty as a sum of parts, each from something measurable on the level (see
/// docs/level-tools.md for the formula and what each weight means).
struct DifficultyScore {
    /// The parts, in the order of partNames.
    std::array<float, 7> parts{};
    static constexpr std::array<const char*, 7> partNames{"walls",  "tightness", "scarcity", "gaps",
                                                          "moving", "volumes",   "length"};

    float Total() const;
};

/// walls     = 1 per wall on the track + 0.5 per stair its climb costs (none for walls passed
///             "through", and the climbs out of dips count under gaps);
/// tightness = 3 x (6 - the tightest margin), at least 0; 0 when nothing had to be climbed;
/// scarcity  = 20 x the stairs spent on climbs / the stairs the run gets (start stock and blocks);
/// gaps      = 2 per gap or dip in the ground before the bonus staircase + 0.5 per stair its
///             crossing (for a dip, the climb out of it) costs;
/// moving    = 2 per moving prop that meets the track or carries a wall or pick-up;
/// volumes   = 2 per speed zone and 1 per gravity volume on the track;
/// length    = 1 per 10 s of track time.
/// The stair step enters through tightness and scarcity: a bigger step fills the stock faster.
DifficultyScore ScoreDifficulty(const LevelSurvey& survey, const StairBudget& budget, float startStairs);

}  // namespace authoring
