#pragma once

#include "engine/assets/TypeBuilderFwd.h"

namespace engine {

/// Margins inside the edges of a rectangle, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    static void Reflect(TypeBuilder<RectOffset>& type);
};

}  // namespace engine
