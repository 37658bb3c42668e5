#pragma once

#include <glm/glm.hpp>
#include <limits>

namespace engine {

/// Moves `current` toward `target` like a critically damped spring that reaches it in about
/// `smoothTime` seconds, without overshooting. `velocity` carries the motion from call to call: keep
/// one per moving value and pass it every frame. `maxSpeed` caps the speed toward the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

/// The same for a 3D position; the speed cap applies to the length of the motion.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
