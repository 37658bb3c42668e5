#include "game/screens/UpgradeStep.h"

#include <cmath>

namespace game {

float AddUpgradeStep(float duration, float step) {
    float sum = duration + step;
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(double(sum) * 10.0) / 10.0);
}

}  // namespace game
