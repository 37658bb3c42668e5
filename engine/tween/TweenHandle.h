#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A weak handle to one tween, for setting it up in a chain:
/// `tweens.Scale(t, glm::vec3(1), 0.15f).SetEase(Ease::OutBack).SetUnscaled(true).OnComplete(fn);`
/// Once the tween has completed or been killed the handle reads as inactive and its setters do
/// nothing. Settings take effect from the tween's next advance.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween) : tween(tween) {}

    TweenHandle SetEase(Ease ease) const;
    /// `count` runs; -1 loops endlessly (a looping tween completes only through Kill(target, true)).
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Unscaled tweens advance with real frame time, whatever the time scale.
    TweenHandle SetUnscaled(bool unscaled) const;
    /// Called once, in the tween phase, after the final value is set; not called when killed.
    TweenHandle OnComplete(std::function<void()> fn) const;

    /// Not yet completed or killed, and its target lives.
    bool IsActive() const;

private:
    /// The tween while it can still run.
    Tween* Live() const;

    Ref<Tween> tween;
};

}  // namespace engine
