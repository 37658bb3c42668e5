#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"

namespace game {

/// The colour sets of the levels: set k is element k of each list.
struct MapColorScriptable {
    std::vector<glm::vec4> listWallColors;
    std::vector<glm::vec4> listLandMainColor;
    std::vector<glm::vec4> listLandHighlightColor;
    std::vector<glm::vec4> listLandRimColor;
    static void Reflect(engine::TypeBuilder<MapColorScriptable>& type);
};

}  // namespace game
