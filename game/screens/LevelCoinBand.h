#pragma once

#include <string>

namespace game {

/// The analytics band of a level's coins: "0_100", "100_300", then steps of 300 up to "2100_2400",
/// and "2400_max".
std::string LevelCoinBand(int levelCoin);

}  // namespace game
