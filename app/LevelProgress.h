#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace game {
class Level;
}

namespace app {

/// Follows the levels of a run: notices each level the game loads, how it ends (the win or the
/// lose screen opens), and writes one progress line per level once the scene after it has loaded,
/// when the coins it brought are in the balance.
class LevelProgress {
public:
    struct Record {
        int position = 0;
        std::string map;
        std::string shownLevel;
        /// "won" or "lost".
        std::string result;
        /// Multiplier of the bonus step of a win; 0 otherwise.
        int bonusStep = 0;
        int coinsBefore = 0;
        int coinsAfter = 0;
    };

    LevelProgress() = default;

    /// After every frame.
    void AfterFrame();
    /// Levels that ended and whose next scene has loaded (counted, not kept: a long run holds none).
    int Finished() const { return won + lost; }
    int Won() const { return won; }
    int Lost() const { return lost; }

private:
    engine::Ref<game::Level> level;
    std::optional<Record> current;
    int won = 0;
    int lost = 0;
};

}  // namespace app
