#include "app/PlayCommand.h"

#include <SDL.h>

#include <charconv>

#include "app/RunSession.h"
#include "app/SimCommand.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

namespace app {

namespace {

// Seconds a frame should last at most: one refresh of the window's display, 60 Hz when it does not
// say.
double FrameBudget(engine::Desktop& desktop) {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(desktop.Window().Handle());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

// Real time drives the frames until the window closes or the game asks to exit. Where vsync does
// not hold the frame back (it is off, or the driver ignores it), the loop sleeps out the rest of a
// refresh instead of spinning. While the window is minimised the game stands still and the loop
// sleeps until something happens.
void RunFrames(RunSession& session, engine::Desktop& desktop, const bool& exitAsked) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    const double budget = FrameBudget(desktop);
    Uint64 last = SDL_GetPerformanceCounter();
    while (desktop.Pump() && !exitAsked) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (desktop.InBackground()) {
            SDL_WaitEventTimeout(nullptr, 250);
            last = start;
            continue;
        }
        session.Step(double(start - last) / frequency);
        last = start;
        desktop.Present();
        double spent = double(SDL_GetPerformanceCounter() - start) / frequency;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    glm::ivec2 size;
    auto parse = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size() && out >= 64 && out <= 8192;
    };
    if (!parse(text.substr(0, x), size.x) || !parse(text.substr(x + 1), size.y)) return std::nullopt;
    return size;
}

bool ApplyWindowSize(std::string_view text, engine::WindowOptions& window) {
    if (text.empty()) return true;
    auto size = ParseWindowSize(text);
    if (!size) return false;
    window.width = size->x;
    window.height = size->y;
    return true;
}

int RunPlay(const PlayOptions& options) {
    engine::DesktopOptions desktopOptions;
    desktopOptions.window.needsDisplay = true;
    if (!ApplyWindowSize(options.size, desktopOptions.window))
        return FailCommand("play", "--size takes WIDTHxHEIGHT, e.g. 540x960");
    // The window comes first: without one nothing starts, and the player's save stays as it is.
    std::string problem;
    auto window = engine::SdlWindow::Open(desktopOptions.window, problem);
    if (!window) {
        problem += "; `stackrise sim --bot` plays headless and `stackrise shot` draws frames to PNG files";
        return FailCommand("play", problem);
    }
    const SimOptions& run = options.run;
    bool exitAsked = false;
    // The autoplayer and scenarios cannot close ad panels or pick a video's outcome: for them the
    // channel answers as it does in sim.
    const bool scripted = run.bot || !run.inputFile.empty();
    DesktopChannelOptions channelOptions =
        scripted ? DesktopChannelOptions::ForSim(run.rewardCode) : DesktopChannelOptions{};
    channelOptions.onExit = [&exitAsked] { exitAsked = true; };
    auto session = RunSession::Open(run, std::move(channelOptions), problem);
    if (!session) return FailCommand("play", problem);
    if (const std::string& name = session->World().Assets().Settings().productName; !name.empty())
        window->SetTitle(name);
    desktopOptions.playerPresses = !scripted;
    auto desktop = engine::Desktop::Open(session->World(), std::move(window), desktopOptions, problem);
    if (!desktop) return FailCommand("play", problem);
    engine::Log::Info("play: {}", desktop->Window().Describe());
    RunFrames(*session, *desktop, exitAsked);
    return EndCommand("play", session->Finish());
}

}  // namespace app
