#pragma once

#include <glm/glm.hpp>

namespace game {

/// The camera's local pose in one view of the rig.
struct CameraConfig {
    glm::vec3 position{0};
    /// Euler angles in degrees.
    glm::vec3 rotation{0};
};

}  // namespace game
