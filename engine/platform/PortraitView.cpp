/*
 * Fits a centred portrait column into the drawable and maps top-left points into it.
 */
#include "engine/platform/PortraitView.h"

#include <cmath>

namespace engine {

ViewRect PortraitView(glm::ivec2 drawable) {
    // A 1920x1080 drawable gives 607.5, rounded to 608, so the column starts at x = 656.
    int widest = int(std::lround(float(drawable.y) * kWidestViewAspect));
    if (drawable.x <= widest) return {{0, 0}, drawable};
    return {{(drawable.x - widest) / 2, 0}, {widest, drawable.y}};
}

glm::vec2 PointInView(const ViewRect& view, glm::ivec2 drawable, glm::vec2 topLeftPoint) {
    return glm::vec2(topLeftPoint.x, float(drawable.y) - topLeftPoint.y) - glm::vec2(view.origin);
}

}  // namespace engine
