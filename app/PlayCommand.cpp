#include "app/PlayCommand.h"

#include <SDL.h>

#include <charconv>

#include "app/EventLog.h"
#include "app/RegisterTypes.h"
#include "app/host/DesktopChannel.h"
#include "app/SimCommand.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace app {

namespace {

int Fail(const std::string& text) {
    engine::Log::Error("{}", text);
    return 1;
}

// Real time drives the frames until the window closes or the game asks to exit. Without vsync the
// loop waits out the rest of a 60th of a second instead of spinning.
void RunFrames(engine::World& world, engine::Desktop& desktop, const bool& exitAsked) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (desktop.Pump() && !exitAsked) {
        Uint64 start = SDL_GetPerformanceCounter();
        world.Frame(double(start - last) / frequency);
        last = start;
        desktop.Present();
        double spent = double(SDL_GetPerformanceCounter() - start) / frequency;
        if (SDL_GL_GetSwapInterval() == 0 && spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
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

int RunPlay(const PlayOptions& options) {
    engine::Log::SetConsole(true);
    engine::DesktopOptions desktopOptions;
    desktopOptions.window.needsDisplay = true;
    if (!options.size.empty()) {
        auto size = ParseWindowSize(options.size);
        if (!size) return Fail("play: --size takes WIDTHxHEIGHT, e.g. 540x960");
        desktopOptions.window.width = size->x;
        desktopOptions.window.height = size->y;
    }

    auto dataDir = engine::PrepareDataDirectory(options.dataDir);
    if (!dataDir) return Fail("play: no data folder to keep the store in");
    // The store and the world live in a block of their own so that a headless fallback opens the
    // store afresh after they are gone.
    std::string whyNot;
    {
        engine::KeyValueStore store(*dataDir / engine::KeyValueStore::DefaultFileName);
        engine::Prefs::Scope storeScope(store);
        engine::World world;
        RegisterTypes(world.Types());
        if (const std::string& name = world.Assets().Settings().productName; !name.empty())
            desktopOptions.window.title = name;
        auto desktop = engine::Desktop::Open(world, desktopOptions, whyNot);
        if (desktop) {
            EventLog events(world, {});
            bool exitAsked = false;
            DesktopChannelOptions channelOptions;
            channelOptions.onExit = [&exitAsked] { exitAsked = true; };
            DesktopChannel channel(world, events, channelOptions);
            engine::Log::Info("play: {}", desktop->Window().Describe());
            bool asked =
                options.scene.empty() ? world.Scenes().LoadScene(0) : world.Scenes().LoadScene(options.scene);
            if (!asked)
                return Fail("play: unknown scene " +
                            (options.scene.empty() ? std::string("0") : options.scene));
            RunFrames(world, *desktop, exitAsked);
            return 0;
        }
    }
    engine::Log::Info("play: {}; running headless instead", whyNot);
    SimOptions sim;
    sim.scene = options.scene;
    sim.dataDir = options.dataDir;
    return RunSim(sim);
}

}  // namespace app
