#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"

namespace game {

/// The camera's local pose in one view of the rig.
struct CameraConfig {
    glm::vec3 position{0};
    /// Euler angles in degrees.
    glm::vec3 rotation{0};
    static void Reflect(engine::TypeBuilder<CameraConfig>& type);
};

}  // namespace game
