/*
 * Centres a 9:16 column in wider drawables: 1920x1080 gives a view 608 wide from x 656.
 */
#include "engine/platform/PortraitView.h"

#include <cmath>

namespace engine {

ViewRect PortraitView(glm::ivec2 drawable) {
    int widest = int(std::lround(float(drawable.y) * kWidestViewAspect));
    if (drawable.x <= widest) return {{0, 0}, drawable};
    return {{(drawable.x - widest) / 2, 0}, {widest, drawable.y}};
}

}  // namespace engine
