#include "app/PlayCommand.h"

#include <charconv>

#include "app/CommandResult.h"
#include "app/RunSession.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/FrameLoop.h"

namespace app {

namespace {

// The frames of a played session until the window closes or the game asks to exit. While the
// window is minimised (or the page's tab hidden) the game stands still.
class PlayFrames : public engine::FrameLoop {
public:
    PlayFrames(std::unique_ptr<RunSession> session, std::unique_ptr<engine::Desktop> desktop,
               std::unique_ptr<bool> exitAsked)
        : session(std::move(session)), desktop(std::move(desktop)), exitAsked(std::move(exitAsked)) {}

    // A scenario's "stop" ends scripted play, as it ends a headless run.
    bool Running() override { return desktop->Pump() && !*exitAsked && !session->Done(); }
    bool Paused() const override { return desktop->InBackground(); }
    void Frame(double seconds) override {
        session->Step(seconds);
        desktop->Present();
    }
    int Finish() override {
        int code = EndCommand("play", session->Finish(), session->RefusedInput());
        desktop.reset();
        session.reset();
        return code;
    }

private:
    std::unique_ptr<RunSession> session;
    std::unique_ptr<engine::Desktop> desktop;
    std::unique_ptr<bool> exitAsked;
};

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
    // The flag outlives this call where the frames run after it (the browser).
    auto exitAsked = std::make_unique<bool>(false);
    // The autoplayer and scenarios cannot close ad panels or pick a video's outcome: for them the
    // channel answers as it does in sim.
    const bool scripted = run.bot || !run.inputFile.empty();
    DesktopChannelOptions channelOptions =
        scripted ? DesktopChannelOptions::ForSim(run.rewardCode) : DesktopChannelOptions{};
    channelOptions.onExit = [flag = exitAsked.get()] { *flag = true; };
    auto session = RunSession::Open(run, std::move(channelOptions), problem);
    if (!session) return FailCommand("play", problem);
    if (const std::string& name = session->World().Assets().Settings().productName; !name.empty())
        window->SetTitle(name);
    desktopOptions.playerPresses = !scripted;
    auto desktop = engine::Desktop::Open(session->World(), std::move(window), desktopOptions, problem);
    if (!desktop) return FailCommand("play", problem);
    engine::Log::Info("play: {}", desktop->Window().Describe());
    const engine::SdlWindow& shown = desktop->Window();
    return engine::RunFrameLoop(
        std::make_unique<PlayFrames>(std::move(session), std::move(desktop), std::move(exitAsked)), shown);
}

}  // namespace app
