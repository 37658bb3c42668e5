#include "engine/tween/PathTween.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

std::vector<glm::vec3> CurvePoints(glm::vec3 start, std::vector<glm::vec3> waypoints, AxisLock locked) {
    waypoints.insert(waypoints.begin(), start);
    // A locked coordinate stays at the start's on the curve, so that lengths (and the speed) count
    // only the motion the tween makes.
    for (glm::vec3& p : waypoints)
        for (int axis = 0; axis < 3; ++axis)
            if (Locks(locked, axis)) p[axis] = start[axis];
    return waypoints;
}

}  // namespace

PathTween::PathTween(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                     const PathOptions& options)
    : Tween(target, duration),
      curve(CurvePoints(target.Position(), std::move(waypoints), options.lockPosition), options.resolution),
      locked(options.lockPosition) {}

void PathTween::Apply(Tracked& on, float eased, float) {
    auto& transform = static_cast<Transform&>(on);
    glm::vec3 p = curve.PointAt(eased * curve.Length());
    if (locked != AxisLock::None) {
        glm::vec3 current = transform.Position();
        for (int axis = 0; axis < 3; ++axis)
            if (Locks(locked, axis)) p[axis] = current[axis];
    }
    transform.SetPosition(p);
}

}  // namespace engine
