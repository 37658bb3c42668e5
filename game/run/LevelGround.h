#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Level;

/// The world bounds of one box collider, with the name of its object.
struct ColliderBox {
    std::string name;
    glm::vec3 min{0}, max{0};

    /// Whether the footprint holds the ground-plane point `p` (x, z).
    bool Holds(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.z && p.y <= max.z; }
};

/// The boxes of the colliders on active objects tagged `tag` in the level's scene: the solid ones,
/// or the trigger volumes.
std::vector<ColliderBox> ColliderBoxes(const Level& level, const char* tag, bool triggers);

/// The top of the lowest solid ground (active objects tagged "land") in the level's scene; none when
/// there is no ground.
std::optional<float> LowestGround(const Level& level);

}  // namespace game
