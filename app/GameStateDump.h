#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

/// The game's part of a run's final state: the loaded level, the runner, the HUD, the power-up
/// timers, the rating and more-coins popups, the upgrades and the shop. A section is null when its
/// object is not there (outside the game scene).
nlohmann::json GameStateDump(engine::World& world);

}  // namespace app
