#pragma once

namespace game {

/// The sound effects of a run, by their index in the sound manager.
struct RunSounds {
    static constexpr int coin = 1;
    static constexpr int powerUp = 2;
    static constexpr int stairPlaced = 3;
    static constexpr int levelLost = 4;
    static constexpr int stairPickedUp = 5;
    static constexpr int stairsLost = 6;

    /// Plays the effect on the scene's sound manager, when there is one.
    static void Play(int index);
};

}  // namespace game
