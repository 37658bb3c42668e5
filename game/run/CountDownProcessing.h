#pragma once

#include <functional>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

/// A stepped countdown on the game clock that empties a fill image and calls back once at the end.
/// At most one step of timeStep seconds runs per frame, the first on the frame after the start.
class CountDownProcessing : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CountDownProcessing>& type);

    /// A clock reading this close before nextTime counts as having reached it: rounding of the summed
    /// frame times and of the 32-bit step would otherwise push a step due exactly on a frame to the
    /// next frame, and stretch a countdown at 60 frames a second by about a sixth.
    static constexpr double clockTolerance = 1e-4;

    /// Its fill amount shows the remaining fraction.
    engine::Ref<engine::Image> imgValue;
    bool countingDown = false;
    /// Total seconds, extensions included.
    float allTime = 0;
    /// Remaining seconds.
    float currentTime = 0;
    float timeStep = 0.05f;
    /// Game-clock time of the next step (double: a float clock is coarser than a frame after a day).
    double nextTime = 0;
    /// Called once when the countdown ends, then cleared.
    std::function<void()> onCompletion;
    /// Shown while the countdown runs; the first child's object.
    engine::Ref<engine::Object> bg;

    void Start() override;
    void Update() override;

    /// Starts the countdown, or lengthens a running one by `t` (total and remaining).
    void StartCountDown(float t);
    void IncreaseTime(float t);
    void PauseCountDown() { countingDown = false; }
    bool IsCountingDown() const { return countingDown; }
    void CountDown();

private:
    void TakeFirstChildAsBackground();
};

}  // namespace game
