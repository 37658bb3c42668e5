#pragma once

#include <cstdint>

namespace game {

/// How a popup's content enters and leaves.
enum class PopupAnimationType : std::int32_t {
    scale = 0,
    moveLeft = 1,
    moveRight = 2,
    moveDown = 3,
    none = 4
};

}  // namespace game
