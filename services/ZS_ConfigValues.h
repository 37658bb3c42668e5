#pragma once

#include <string>
#include <vector>

#include "game/data/LevelOrder.h"

namespace services {

/// Tunable game values held by the remote-configuration controller. Only the more-coins reward is
/// read (by the more-coins popup). The level order and stair steps are the level manager's own.
struct ZS_ConfigValues {
    int popup_moreCoin_reward = 200;
    int upgradePrice = 300;
    std::vector<std::string> sort_level_config = game::LevelOrder::MapNames();
    std::vector<float> sort_levels_stair_step_config = game::LevelOrder::StairSteps();
    std::vector<int> shopPriceCharacter{0, 9200, 15600};
    std::vector<int> shopPriceBackground{0, 5200, 6800, 11600};
    std::vector<int> listDailyCoinRewards{200, 400, 800, 1600, 3200, 6400, 15600};
};

}  // namespace services
