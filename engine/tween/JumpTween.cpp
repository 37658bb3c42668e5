#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

JumpTween::JumpTween(Transform& target, glm::vec3 end, float height, int jumps, float duration)
    : Tween(target, duration), from(target.Position()), to(end), height(height), jumps(std::max(1, jumps)) {}

void JumpTween::Apply(Tracked& on, float eased, float linear) {
    glm::vec3 p = eased == 1.0f ? to : from + (to - from) * eased;
    // Each hop is a parabola over its share of the time, at `height` in its middle and 0 at its ends.
    float phase = linear * static_cast<float>(jumps);
    float hop = phase - std::floor(phase);
    p.y += 4.0f * height * hop * (1.0f - hop);
    static_cast<Transform&>(on).SetPosition(p);
}

}  // namespace engine
