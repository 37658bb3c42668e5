#pragma once

#include "engine/tween/AxisLock.h"

namespace engine {

/// How a path tween follows its curve.
struct PathOptions {
    enum class Mode {
        /// Waypoints are free 3D points; no plane is imposed.
        Full3D,
    };

    /// Subdivisions per curve segment in the arc-length table: more gives a more even speed.
    int resolution = 10;
    /// World axes the tween never changes: those coordinates keep whatever else sets them.
    AxisLock lockPosition = AxisLock::None;
    /// Rotation axes to keep when a path turns its target. Paths never turn their target, so this
    /// and `mode` are accepted and have no effect.
    AxisLock lockRotation = AxisLock::None;
    Mode mode = Mode::Full3D;
};

}  // namespace engine
