/*
 * Advances a value or a position one time step along a damped spring and updates the caller's
 * velocity to match. Both overloads cap the distance to the target, integrate with the shared
 * decay factor, then snap to the real target if the step went past it.
 */
#include "engine/core/SmoothDamp.h"

#include <algorithm>

namespace engine {

namespace {

// Smallest smooth time taken into account, so that omega stays finite.
constexpr float kMinSmoothTime = 0.0001f;

// The spring's decay over one step: 1/e^x approximated by 1/(1 + x + 0.48x² + 0.235x³).
float Decay(float omega, float deltaTime) {
    // With omega 10 and a step of 0.02 s, x is 0.2 and the result 0.8189, against 0.8187 for the
    // exact exponential.
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = Decay(omega, deltaTime);
    float originalTarget = target;
    // Limiting the offset limits the speed: at a constant offset the spring settles at about omega
    // * maxChange / 2, which is maxSpeed. An infinite maxSpeed leaves the offset alone.
    float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Passing the original target would be an overshoot: stop there.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = Decay(omega, deltaTime);
    glm::vec3 originalTarget = target;
    glm::vec3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    if (float length = glm::length(change); length > maxChange) change *= maxChange / length;
    target = current - change;
    glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target, seen from the start.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

}  // namespace engine
