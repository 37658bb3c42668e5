#pragma once

#include <string>
#include <vector>

#include "authoring/LevelSurvey.h"

namespace authoring {

/// What is wrong with a level's bonus staircase, one line each: it has no steps; a step the track
/// does not pass under; multipliers that are not 2, 3, ... in the order the runner meets the steps;
/// a step no higher than the one before it; not exactly one top step, or a top step that is not
/// the last.
std::vector<std::string> StaircaseProblems(const LevelSurvey& survey);

}  // namespace authoring
