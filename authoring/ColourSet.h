#pragma once

#include <glm/glm.hpp>

namespace authoring {

/// One colour set of a level: the walls' colour and the ground's main, highlight and rim colours
/// (MapColorController draws one of the level's sets when it starts).
struct ColourSet {
    // Kept as the plan writes them, so that the level file repeats the same figures.
    glm::dvec4 wall{1}, land{1}, highlight{1}, rim{1};
};

}  // namespace authoring
