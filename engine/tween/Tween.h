#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenManager;

/// One tween of a TweenManager: a target, a duration, an ease (default OutQuad), loops, a clock
/// (scaled or unscaled time) and a completion callback. Subclasses turn progress into a value of the
/// target. Start and end values are fixed when the tween is made.
///
/// States:
/// - Waiting: made (or played again after a pause); runs from the first tween phase of a later frame
///   than the one that made it.
/// - Running: advancing with its clock.
/// - Paused: holds its time and value until played.
/// - Completed: the final value is set and the callback is due or done. Final.
/// - Killed: stopped where it was; no callback. Final. Also the end of a tween whose target is gone.
class Tween : public Tracked {
public:
    enum class State { Waiting, Running, Paused, Completed, Killed };

    State GetState() const { return state; }
    bool Finished() const { return state == State::Completed || state == State::Killed; }
    /// The target, or null once it is destroyed.
    Tracked* Target() const { return target.Get(); }

    void SetEase(Ease value) { ease = value; }
    /// `count` runs of the duration; a negative count loops endlessly, 0 and 1 run once.
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool value) { unscaled = value; }
    bool Unscaled() const { return unscaled; }
    void SetOnComplete(std::function<void()> fn) { onComplete = std::move(fn); }

protected:
    Tween(Tracked& target, float duration);
    /// Sets the target from progress along start -> end: `eased` after the ease (it may leave [0, 1]),
    /// `linear` before it. 0 and 1 stand for exactly the start and the end value.
    virtual void Apply(Tracked& target, float eased, float linear) = 0;

private:
    friend class TweenManager;

    /// The identity of the target: its life token, which outlives it while this tween holds a handle.
    const void* Key() const { return key; }
    /// One frame of `seconds` in the tween phase of frame `frame`. True when it completed now.
    bool Advance(double seconds, std::uint64_t frame);
    /// Jumps to the end of the last loop (of the current loop when endless). False, and killed,
    /// when the target is gone.
    bool Complete();
    void Kill() {
        if (!Finished()) state = State::Killed;
    }
    void Pause();
    void Play();
    std::function<void()> TakeOnComplete() { return std::move(onComplete); }
    void ApplyLoop(Tracked& on, std::int64_t loop, float t);

    Ref<Tracked> target;
    const void* key;
    double duration;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    State state = State::Waiting;
    std::uint64_t createdFrame = 0;
    double loopElapsed = 0;
    std::int64_t completedLoops = 0;
};

}  // namespace engine
