#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

namespace engine {

class Object;
class ObjectTemplate;
class Transform;
class World;

/// Creates a copy of every root of `source` (under `parent`, or as root objects) and returns the copies
/// of the roots in order. The copies are built inactive: objects, components, then fields and
/// references (resolved to this copy); then the roots that are active in the template are activated
/// together (every object of the copy is active as the template says before the first Awake runs),
/// so every active component of the copy has had Awake and OnEnable, with its fields set, when this
/// returns. `position` and `rotation` are world placements given to each root.
std::vector<Object*> InstantiateAll(World& world, const ObjectTemplate& source, Transform* parent,
                                    std::optional<glm::vec3> position = std::nullopt,
                                    std::optional<glm::quat> rotation = std::nullopt);

}  // namespace engine
