#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

/// The shop's part of a run's final state: whether it is open, the tab whose list shows (null until it
/// first opened), the camera's view, the sky drawn, and per tab the selected cell's id, the stored id in use,
/// the unlocked ids, the prices and each cell's look. Null outside the game scene.
nlohmann::json ShopStateDump(engine::World& world);

}  // namespace app
