#pragma once

namespace game {

/// The game's sound effects, by their index in the sound manager's clip list: the game scene lists
/// the clips in this order, and the event log records the index.
enum class SoundEffect {
    click = 0,
    coin = 1,
    powerUp = 2,
    stairPlaced = 3,
    levelLost = 4,
    stairPickedUp = 5,
    stairsLost = 6,
    levelWon = 7,
};

/// How many effects there are: the length of the sound manager's clip list.
inline constexpr int soundEffectCount = 8;

}  // namespace game
