#pragma once

#include "tools/levels/LevelBuilder.h"
#include "tools/levels/MapPlan.h"

namespace levelgen {

/// Lays out a map's plan along its track and places the bonus staircase after it.
void LayCourse(const MapPlan& plan, LevelBuilder& level);

}  // namespace levelgen
