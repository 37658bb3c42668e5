#pragma once

#include <memory>

namespace engine {

class SdlWindow;

/// What a real-time frame loop drives, turn by turn: the platform's loop (RunFrameLoop) owns it and
/// decides when the turns come.
class FrameLoop {
public:
    virtual ~FrameLoop() = default;
    /// Takes the pending events; false once the loop is to end.
    virtual bool Running() = 0;
    /// The game stands still (its window is minimised or its tab hidden): no frame runs.
    virtual bool Paused() const = 0;
    /// One frame of `seconds` of real time, drawn and shown.
    virtual void Frame(double seconds) = 0;
    /// The loop has ended; returns the process exit code.
    virtual int Finish() = 0;
};

/// Runs `loop` in `window` at the display's rate until it ends. On the desktop a loop in this call,
/// which returns Finish()'s code. In the browser each turn is an animation frame and this call hands
/// the thread back to the page at once: the loop lives on after it, and Finish() runs when it ends.
int RunFrameLoop(std::unique_ptr<FrameLoop> loop, const SdlWindow& window);

}  // namespace engine
