#pragma once

#include <string>
#include <vector>

#include "tools/levels/Track.h"

namespace levelgen {

/// A wall of the climbing part, after a row of stair blocks that pays for it; `power` (when set)
/// floats above the wall, for a runner that clears it.
struct ClimbSection {
    float wall = 1;
    std::string power;
};

/// What one map holds, in track order: an opening row of stair blocks and coins, walls of rising
/// heights, a stretch of raised ground with a wall on it, a run of walls with no blocks between them
/// (which a runner that never climbs cannot survive), then the bonus staircase.
struct MapPlan {
    std::string map;
    /// The last leg's length follows from where the staircase ends up.
    std::vector<Leg> legs;
    std::vector<ClimbSection> climb;
    float raisedHeight = 1.5f;
    float raisedWall = 1;
    std::vector<float> gauntlet;
    /// The speed zone comes after this many climb sections; negative: none.
    int speedZoneAfter = -1;
};

/// The maps of positions 1 to 6 of the level order.
const std::vector<MapPlan>& MapPlans();

}  // namespace levelgen
