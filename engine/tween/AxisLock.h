#pragma once

namespace engine {

/// A set of world axes, combined with `|`.
enum class AxisLock : unsigned { None = 0, X = 1, Y = 2, Z = 4 };

constexpr AxisLock operator|(AxisLock a, AxisLock b) {
    return static_cast<AxisLock>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// True when axis 0 (x), 1 (y) or 2 (z) is in the set.
constexpr bool Locks(AxisLock set, int axis) {
    return (static_cast<unsigned>(set) >> axis) & 1u;
}

}  // namespace engine
