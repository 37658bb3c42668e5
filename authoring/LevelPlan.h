#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "authoring/ColourSet.h"
#include "authoring/PlanSection.h"

namespace authoring {

/// What a level is made of, as a designer writes it in assets/LevelPlans/<map>.json (the format is
/// described in that folder's README): its sections in track order, its colour sets, the spacing of
/// the props beside the track and the camera's fly-around over the bonus staircase.
struct LevelPlan {
    std::string map;
    std::vector<PlanSection> sections;
    std::vector<ColourSet> colours;
    float propSpacing = 20;
    /// Points of the fly-around: to the right, up and ahead of the staircase's foot.
    std::vector<glm::vec3> flyAround;
};

/// A plan read from its file, or the one line that says what is wrong with it (the file, the
/// section's number and kind, the field).
struct PlanRead {
    std::optional<LevelPlan> plan;
    std::string error;
};

/// Reads and checks the plan of `map` in `file`: valid JSON, known section kinds, every field of a
/// section known to its kind, present unless it has a default, of its type and within its range, and
/// a finish as the last section and only there.
PlanRead ReadLevelPlan(const std::filesystem::path& file, const std::string& map);

}  // namespace authoring
