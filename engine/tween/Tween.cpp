#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frame times add up with rounding and durations arrive as floats (0.3f is a hair above 0.3): a loop
// ends on the frame whose clock reaches its duration within this much.
double Tolerance(double duration) {
    return 1e-6 * (1.0 + duration);
}

}  // namespace

Tween::Tween(Tracked& target, float duration)
    : target(target), key(target.LifeToken().get()), duration(std::max(0.0f, duration)) {}

void Tween::SetLoops(int count, LoopType type) {
    loops = count < 0 ? -1 : std::max(1, count);
    loopType = type;
}

void Tween::Pause() {
    if (!Finished()) state = State::Paused;
}

void Tween::Play() {
    if (state == State::Paused) state = State::Waiting;
}

void Tween::ApplyLoop(Tracked& on, std::int64_t loop, float t) {
    float eased = ApplyEase(ease, t);
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        Apply(on, 1.0f - eased, 1.0f - t);
    else
        Apply(on, eased, t);
}

bool Tween::Complete() {
    Tracked* on = target.Get();
    if (!on) {
        state = State::Killed;
        return false;
    }
    ApplyLoop(*on, loops > 0 ? loops - 1 : completedLoops, 1.0f);
    state = State::Completed;
    return true;
}

bool Tween::Advance(double seconds, std::uint64_t frame) {
    // Checked in every state: a paused or waiting tween whose target is gone would otherwise be kept
    // (with its target's life token) for the rest of the run.
    Tracked* on = target.Get();
    if (!on) {
        Kill();
        return false;
    }
    if (state == State::Waiting && frame > createdFrame) state = State::Running;
    if (state != State::Running) return false;
    // A tween without duration has nothing to loop over: it ends on its first frame.
    if (duration <= 0) return Complete();
    loopElapsed += seconds;
    double whole = std::floor((loopElapsed + Tolerance(duration)) / duration);
    if (whole >= 1) {
        if (loops > 0 && completedLoops + static_cast<std::int64_t>(whole) >= loops) return Complete();
        completedLoops += static_cast<std::int64_t>(whole);
        loopElapsed = std::max(0.0, loopElapsed - whole * duration);
    }
    ApplyLoop(*on, completedLoops, static_cast<float>(loopElapsed / duration));
    return false;
}

}  // namespace engine
