#include "engine/platform/FramePacer.h"

#include <SDL.h>

#include "engine/platform/SdlWindow.h"

namespace engine {

namespace {

// Seconds a frame should last at most: one refresh of the window's display, 60 Hz when it does not
// say.
double FrameBudget(const SdlWindow& window) {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window.Handle());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

}  // namespace

FramePacer::FramePacer(const SdlWindow& window)
    : frequency(double(SDL_GetPerformanceFrequency())),
      budget(FrameBudget(window)),
      last(SDL_GetPerformanceCounter()) {}

double FramePacer::BeginFrame() {
    frameStart = SDL_GetPerformanceCounter();
    double seconds = double(frameStart - last) / frequency;
    last = frameStart;
    return seconds;
}

void FramePacer::EndFrame() {
    double spent = double(SDL_GetPerformanceCounter() - frameStart) / frequency;
    if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
}

void FramePacer::Idle() {
    // The wait counts as frame time: the next frame's seconds run from here.
    last = SDL_GetPerformanceCounter();
    SDL_WaitEventTimeout(nullptr, 250);
}

}  // namespace engine
