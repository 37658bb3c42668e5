#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

/// How the autoplayer spends its coins on the power-ups: on the idle start screen, while the grade
/// panel shows, one 300-coin step whenever the balance pays it, always to the lowest grade (magnet,
/// x2, through on a tie, so the grades stay level), until every grade is 2. It taps a cell only
/// when the balance pays the step, so it never asks for a video.
class UpgradeSpending {
public:
    /// The grade it raises every power-up to.
    static constexpr int targetGrade = 2;

    /// The tap handler of the cell to tap now, if any (without the "@").
    std::optional<std::string> Next(engine::World& world);
    /// A step is due: the run must not start yet.
    bool Pending(engine::World& world) const;

private:
    /// Unscaled time at which the next step was first seen due (negative: none is).
    double dueSince = -1;
};

}  // namespace app
