#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/FrameLoop.h"
#include "engine/store/Prefs.h"

namespace engine {

namespace {

// The loop's state lives on the heap: the call that starts it hands the thread back to the page
// and leaves its stack behind.
struct BrowserLoop {
    std::unique_ptr<FrameLoop> loop;
    double last = emscripten_get_now();
    int frames = 0;
    int commits = 0;
};

// A hidden tab gets no animation frames: the time it spent hidden is no frame time.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    if (!event->hidden) static_cast<BrowserLoop*>(data)->last = emscripten_get_now();
    return EM_FALSE;
}

// Saved values live in memory (the page's file system) and reach the browser's storage when the
// page syncs them: after each frame that committed a change to the store.
void SyncSavedValues(BrowserLoop& state) {
    KeyValueStore* store = Prefs::Current();
    if (!store || store->Commits() == state.commits) return;
    state.commits = store->Commits();
    EM_ASM(if (Module.syncStorage) Module.syncStorage(););
}

void Turn(void* data) {
    auto& state = *static_cast<BrowserLoop*>(data);
    if (!state.loop->Running()) {
        emscripten_cancel_main_loop();
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
        int code = state.loop->Finish();
        SyncSavedValues(state);
        delete &state;
        EM_ASM(
            {
                if (Module.onGameEnd) Module.onGameEnd($0);
            },
            code);
        return;
    }
    double now = emscripten_get_now();
    double seconds = (now - state.last) / 1000;
    state.last = now;
    if (state.loop->Paused()) return;
    state.loop->Frame(seconds);
    SyncSavedValues(state);
    // The page counts the frames shown (its first frame, its frame rate).
    EM_ASM(
        {
            if (Module.onFrame) Module.onFrame($0);
        },
        ++state.frames);
}

}  // namespace

// Each animation frame of the page is one turn, at the display's rate.
int RunFrameLoop(std::unique_ptr<FrameLoop> loop, const SdlWindow&) {
    auto* state = new BrowserLoop{std::move(loop)};
    state->commits = Prefs::Current() ? Prefs::Current()->Commits() : 0;
    emscripten_set_visibilitychange_callback(state, EM_FALSE, OnVisibility);
    emscripten_set_main_loop_arg(Turn, state, 0, EM_TRUE);
    return 0;
}

}  // namespace engine
