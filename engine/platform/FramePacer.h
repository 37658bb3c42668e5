#pragma once

#include <cstdint>

namespace engine {

class SdlWindow;

/// Real time for a desktop frame loop: the seconds between frames, and a sleep that holds a frame
/// to one refresh of the window's display where vsync does not (it is off, or the driver ignores
/// it), so that the loop does not spin. A loop turn is BeginFrame(), the frame, EndFrame(); or
/// Idle() while the game stands still.
class FramePacer {
public:
    /// Paces to one refresh of `window`'s display; 60 Hz when the display does not say.
    explicit FramePacer(const SdlWindow& window);

    /// Marks the start of a frame; the real seconds since the start of the previous turn.
    double BeginFrame();
    /// Sleeps out what is left of the frame's refresh.
    void EndFrame();
    /// Waits up to a quarter of a second for an event (the window is in the background).
    void Idle();

private:
    double frequency;
    double budget;
    std::uint64_t last;
    std::uint64_t frameStart = 0;
};

}  // namespace engine
