#pragma once

namespace engine {

/// Margins inside the edges of a rectangle, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

}  // namespace engine
