#pragma once

#include <string>
#include <vector>

namespace services {

/// Tunable game values held by the remote-configuration controller. Only the more-coins reward is
/// read (by the more-coins popup); the lists mirror the game's own defaults.
struct ZS_ConfigValues {
    int popup_moreCoin_reward = 200;
    int upgradePrice = 300;
    std::vector<std::string> sort_level_config{
        "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "11", "1",  "12", "2",  "21", "13", "3",  "14",
        "4",  "22", "15", "5",  "16", "6",  "23", "17", "7",  "18", "8",  "24", "19", "9",  "20", "10", "25", "26"};
    std::vector<float> sort_levels_stair_step_config{
        1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f, 2.0f, 1.5f,
        2.0f, 1.5f, 1.5f, 2.0f, 2.0f, 2.0f, 1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f};
    std::vector<int> shopPriceCharacter{0, 9200, 15600};
    std::vector<int> shopPriceBackground{0, 5200, 6800, 11600};
    std::vector<int> listDailyCoinRewards{200, 400, 800, 1600, 3200, 6400, 15600};
};

}  // namespace services
