#pragma once

namespace engine {

/// Ease curves of tweens: they map linear progress in [0, 1] to eased progress, 0 at 0 and 1 at 1.
/// The back curves leave [0, 1] in between: InBack dips to about -0.1 at the start, OutBack
/// overshoots to about 1.1 before the end (overshoot constant 1.70158).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

/// Eased progress of `t`. `t` is clamped to [0, 1] so that both ends are exact.
float ApplyEase(Ease ease, float t);

}  // namespace engine
