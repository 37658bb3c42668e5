#pragma once

#include <string>
#include <vector>

namespace game {

/// The fixed order of the 36 maps: position p (1-based) plays map MapNames()[p - 1], whose picked-up
/// stair blocks each add StairSteps()[p - 1] stairs.
struct LevelOrder {
    static const std::vector<std::string>& MapNames();
    static const std::vector<float>& StairSteps();
};

}  // namespace game
