#pragma once

#include <optional>

#include "app/Scenario.h"
#include "app/bot/ClimbPlanner.h"
#include "app/bot/ScreenTaps.h"
#include "app/bot/ShopVisit.h"
#include "app/bot/UpgradeSpending.h"

namespace engine {
class World;
}

namespace app {

/// The built-in player of `sim --bot`: taps through the screens and climbs like a good player (over
/// walls and onto higher ground when its stairs pay for it, up the bonus staircase as far as they
/// last). It acts through the same steps a scenario file holds, so that its presses and taps can be
/// applied, logged and recorded like any other input.
class Autoplayer {
public:
    explicit Autoplayer(engine::World& world) : world(world) {}

    /// The step it wants applied before the next frame, or nothing. Call once per frame, before the
    /// world's frame, and apply what it returns: it counts a returned press or release as done.
    /// A tap comes before a change of the pointer when both are due.
    std::optional<ScenarioStep> NextStep();
    /// Whether it holds the pointer (as far as its own steps go).
    bool Holding() const { return holding; }
    /// The step that lets go of the pointer, when it holds it (for handing control back).
    std::optional<ScenarioStep> LetGo();

private:
    engine::World& world;
    ClimbPlanner climb;
    ScreenTaps taps;
    UpgradeSpending upgrades;
    ShopVisit shop;
    bool holding = false;
};

}  // namespace app
