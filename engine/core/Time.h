#pragma once

#include <cstdint>

namespace engine {

/// The clocks of one world. Scaled time is the game clock; unscaled time runs regardless of the scale.
struct Time {
    static constexpr double fixedDeltaTime = 0.02;
    /// The largest frame time taken into account.
    static constexpr double maximumDeltaTime = 1.0 / 3.0;

    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    /// Scaled seconds of this frame; inside a physics step, the fixed step.
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;

    float Delta() const { return static_cast<float>(inFixedStep ? fixedDeltaTime : deltaTime); }
};

}  // namespace engine
