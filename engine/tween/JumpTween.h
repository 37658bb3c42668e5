#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// Moves a transform's world position toward an end point: x and z follow the eased progress, y
/// the eased progress plus `jumps` hops of `height` spread evenly over the linear time.
class JumpTween final : public Tween {
public:
    JumpTween(Transform& target, glm::vec3 end, float height, int jumps, float duration);

private:
    void Apply(Tracked& on, float eased, float linear) override;

    glm::vec3 from;
    glm::vec3 to;
    float height;
    int jumps;
};

}  // namespace engine
