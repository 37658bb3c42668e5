#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

/// Taps through the game's screens as a player would: the consent popup, the daily reward, the
/// rating popup (five stars), the result screens and the tap-to-start hint, each a moment after its
/// button shows up. It never opens the more-coins popup. A button is
/// named by its tap handler ("@OnNextLevelTapped" finds the first active, interactable button whose
/// click runs that handler).
class ScreenTaps {
public:
    /// The handler to tap now, if any (without the "@"). With `holdStart`, the start hint waits.
    std::optional<std::string> Next(engine::World& world, bool holdStart = false);

private:
    /// Unscaled time at which each handler's button was first seen ready.
    std::map<std::string, double> readySince;
    /// Unscaled time of the last tap of each handler.
    std::map<std::string, double> tappedAt;
};

}  // namespace app
