#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

class Graphic;
class RectTransform;
class TweenManager;

/// The alpha of a graphic's colour; the colour's other channels are kept.
TweenHandle Fade(TweenManager& tweens, Graphic& target, float alpha, float duration);
/// The x of a rect transform's anchored position; y is kept.
TweenHandle AnchorPosX(TweenManager& tweens, RectTransform& target, float x, float duration);

}  // namespace engine
