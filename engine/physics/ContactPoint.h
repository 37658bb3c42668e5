#pragma once

#include <glm/glm.hpp>

namespace engine {

/// One point where two colliders touch, as the collider hearing the report sees it.
struct ContactPoint {
    /// On the surface of the other collider, in world space (to within PhysicsWorld::contactOffset).
    glm::vec3 point{0};
    /// Unit world direction from the other collider toward this one: the way out for this side.
    glm::vec3 normal{0};
    /// Distance between the surfaces along the normal; negative while they overlap.
    float separation = 0;
};

}  // namespace engine
