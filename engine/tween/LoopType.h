#pragma once

namespace engine {

/// How each loop after the first of a looping tween runs.
enum class LoopType {
    /// From the start value to the end value again.
    Restart,
    /// In the opposite direction of the loop before it; the ease applies to each loop in its direction.
    Yoyo,
};

}  // namespace engine
