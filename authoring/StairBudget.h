#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/LevelSurvey.h"

namespace authoring {

/// What a wall or a gap asks of the stock, and what the runner has when it gets there.
struct ObstacleBudget {
    enum class Outcome { Cleared, Through, Hit, Lost };
    /// The wall's object name, or "gap".
    std::string name;
    bool gap = false;
    /// A wall in front of higher ground, met on lower ground that the runner dropped onto from
    /// higher ground shortly before: the climb out of a dip (the space between two ledges, a lower
    /// terrace between two higher ones).
    bool dip = false;
    /// Where along the track the runner meets it.
    float along = 0;
    /// The height the runner comes from and the height it must reach there.
    float from = 0, need = 0;
    /// Whole stairs the climb costs, and whole stairs in the stock when it begins.
    int stairs = 0, held = 0;
    Outcome outcome = Outcome::Cleared;

    int Margin() const { return held - stairs; }
};

/// The resource analysis of a level: the stock along the track as a good player spends it. Stair
/// blocks on the track add the stair step; each wall is climbed over when the stock pays for the
/// climb and taken (halving the stock) otherwise; a gap in the ground is crossed by climbing high
/// enough beforehand to fall onto the ground beyond it; the "through" power-up passes the walls met
/// while it runs. Between obstacles the runner falls back toward the ground.
struct StairBudget {
    std::vector<ObstacleBudget> obstacles;
    /// The smallest margin (whole stairs held minus the climb's cost) of an obstacle that had to be
    /// climbed; none when nothing had to be.
    std::optional<int> tightestMargin;
    /// Stairs picked up along the track, and spent on climbs.
    float pickedUp = 0;
    int spent = 0;
    /// Whole stairs left where the bonus staircase begins (0 when the run is lost on the way).
    int atStaircase = 0;
    bool lost = false;
};

/// Clearance over a wall's top that a climb aims for.
inline constexpr float wallClearance = 0.25f;

/// Walks the survey's track with a stock that starts at `startStairs` and grows by `stairStep` per
/// stair block.
StairBudget BudgetStairs(const LevelSurvey& survey, float stairStep, float startStairs, float throughSeconds);

}  // namespace authoring
