/*
 * Names the range a coin count falls in, with inclusive lower bounds: 299 gives "100_300", 300
 * gives "300_600".
 */
#include "game/screens/LevelCoinBand.h"

#include <fmt/format.h>

namespace game {

std::string LevelCoinBand(int levelCoin) {
    if (levelCoin < 100) return "0_100";
    if (levelCoin < 300) return "100_300";
    if (levelCoin >= 2400) return "2400_max";
    // Integer division drops the remainder: 1000 / 300 * 300 is 900, hence "900_1200".
    int low = levelCoin / 300 * 300;
    return fmt::format("{}_{}", low, low + 300);
}

}  // namespace game
