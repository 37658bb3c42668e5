/*
 * Maps linear progress to eased progress with tweeny's curves, each run from 0 to 1 so that its
 * result is itself the progress.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

float ApplyEase(Ease ease, float t) {
    // The curves' own end values carry rounding (back-in gives 2.70158 - 1.70158 at 1).
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return easing::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return easing::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return easing::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return easing::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            // Dips below 0 early on: at t = 0.5 it gives 0.25 * (2.70158 * 0.5 - 1.70158), about
            // -0.088.
            return easing::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return easing::backOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

}  // namespace engine
