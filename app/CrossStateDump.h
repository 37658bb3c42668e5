#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

/// The cross promotion's part of a run's final state: whether its panel is open, the product on
/// display (null before the first showing), whether the preview plays and shows, the stored rotation
/// position, the length of the list and the URLs opened in the run. Null where the scene has no
/// cross-promotion panel.
nlohmann::json CrossStateDump(engine::World& world);

}  // namespace app
