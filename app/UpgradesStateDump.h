#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

/// The upgrades of the state dump: each power-up's grade, stored duration and the
/// duration the HUD shows, and what the grade
/// panel and the plain upgrade panel show (null when the scene has no such panel). "Active" is
/// active in the hierarchy: what a player sees.
nlohmann::json UpgradesState(engine::World& world);

}  // namespace app
