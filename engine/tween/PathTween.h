#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/tween/PathCurve.h"
#include "engine/tween/PathOptions.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// Moves a transform's world position along a Catmull-Rom curve through its position when the tween
/// is made and the waypoints. The eased progress is a share of the curve's length, so a linear ease
/// walks it at an even speed. Locked axes are left out of the curve and never written.
class PathTween final : public Tween {
public:
    PathTween(Transform& target, std::vector<glm::vec3> waypoints, float duration,
              const PathOptions& options);

private:
    void Apply(Tracked& on, float eased, float linear) override;

    PathCurve curve;
    AxisLock locked;
};

}  // namespace engine
