#include "engine/platform/FrameLoop.h"
#include "engine/platform/FramePacer.h"

namespace engine {

// Real time drives the frames; while the game stands still the loop waits for events.
int RunFrameLoop(std::unique_ptr<FrameLoop> loop, const SdlWindow& window) {
    FramePacer pacer(window);
    while (loop->Running()) {
        if (loop->Paused()) {
            pacer.Idle();
            continue;
        }
        loop->Frame(pacer.BeginFrame());
        pacer.EndFrame();
    }
    return loop->Finish();
}

}  // namespace engine
