#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

/// The update notice's part of a run's final state: each update popup open, in the order they were
/// made (message id, whether it is forced, its texts, whether its close button shows). The stored id
/// of the last closable message shown is among the stored values.
nlohmann::json UpdateStateDump(engine::World& world);

}  // namespace app
