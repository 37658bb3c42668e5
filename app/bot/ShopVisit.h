#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {
class LevelManager;
}

namespace app {

/// The autoplayer's shopping: on the idle start screen, once every power-up grade is 2 or more and
/// the balance covers the cheapest locked skin or background, it opens the shop, picks the tab, taps
/// the cell, buys it (which puts it in use) and closes the shop, a moment between taps. At most one
/// visit per loaded level; a visit whose next button does not show ends there.
class ShopVisit {
public:
    /// The tap to make now, as a scenario tap target ("Path/To/Object"), if any.
    std::optional<std::string> Next(engine::World& world);
    /// A visit is under way: the start tap must wait.
    bool Busy() const { return stage != Stage::idle; }

private:
    enum class Stage { idle, open, tab, cell, buy, close, closing };

    /// Starts a visit when one is due.
    void Consider(engine::World& world);

    Stage stage = Stage::idle;
    /// The paths of the cell to buy and of its tab's button.
    std::string cell, tabButton;
    /// Unscaled time of the visit's last step.
    double since = 0;
    /// The level manager of the start screen already visited.
    engine::Ref<game::LevelManager> visited;
};

}  // namespace app
