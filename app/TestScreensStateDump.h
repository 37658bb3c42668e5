#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

/// The channel SDK test screens in a run's final state: the panels of the tabs that are active (and
/// the active tab, when exactly one is), whether the player is logged in, whether the tips box and
/// the loading panel show, and the result lines kept for the tips box. Null in a scene without them.
nlohmann::json TestScreensStateDump(engine::World& world);

}  // namespace app
