#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class KeyValueStore;
class Transform;
class World;
}  // namespace engine

namespace app {

/// The final state of a run as one JSON document: the scene, the clocks, every stored value and the
/// live objects with their place in the world.
nlohmann::json StateDump(engine::World& world, engine::KeyValueStore& store);

/// "Root/Child/Object": the names from the object's root down to it.
std::string PathOf(const engine::Transform& t);

/// A short fingerprint of a state (FNV-1a of its compact text), equal for runs that end alike.
std::string StateHash(const nlohmann::json& state);

}  // namespace app
