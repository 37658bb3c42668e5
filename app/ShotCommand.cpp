#include "app/ShotCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "app/EventLog.h"
#include "app/PlayCommand.h"
#include "app/RegisterTypes.h"
#include "app/ScenarioRunner.h"
#include "app/host/DesktopChannel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace app {

namespace {

int Fail(const std::string& text) {
    engine::Log::SetConsole(true);
    engine::Log::Error("{}", text);
    return 1;
}

// The scenario's steps; empty `problem` when all is well.
std::vector<ScenarioStep> ReadScenario(const std::filesystem::path& file, std::string& problem) {
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "scenario " + file.string() + ": cannot read it";
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto steps = ParseScenario(text.str(), problem);
    if (!steps) problem = "scenario " + file.string() + ": " + problem;
    return steps ? std::move(*steps) : std::vector<ScenarioStep>{};
}

}  // namespace

int RunShot(const ShotOptions& options) {
    engine::Log::SetConsole(true);
    if (options.fps <= 0) return Fail("shot: --fps must be above 0");
    if (options.out.empty()) return Fail("shot: --out names the folder for the images");
    std::vector<double> times = options.at;
    if (times.empty() ||
        std::any_of(times.begin(), times.end(), [](double t) { return !(t >= 0 && t < 36000); }))
        return Fail("shot: --at takes times in seconds from 0, e.g. 3,20,45");
    std::sort(times.begin(), times.end());
    engine::DesktopOptions desktopOptions;
    desktopOptions.audio = false;
    desktopOptions.window.resizable = false;
    desktopOptions.window.vsync = false;
    if (!options.size.empty()) {
        auto size = ParseWindowSize(options.size);
        if (!size) return Fail("shot: --size takes WIDTHxHEIGHT, e.g. 540x960");
        desktopOptions.window.width = size->x;
        desktopOptions.window.height = size->y;
    }
    std::string problem;
    std::vector<ScenarioStep> steps = ReadScenario(options.inputFile, problem);
    if (!problem.empty()) return Fail("shot: " + problem);
    std::error_code error;
    std::filesystem::create_directories(options.out, error);
    if (error) return Fail(fmt::format("shot: cannot create {} ({})", options.out.string(), error.message()));

    auto dataDir = engine::PrepareDataDirectory(options.dataDir);
    if (!dataDir) return Fail("shot: no data folder to keep the store in");
    engine::KeyValueStore store(*dataDir / engine::KeyValueStore::DefaultFileName);
    engine::Prefs::Scope storeScope(store);

    engine::SdlWindow::PreferOffscreenWithoutDisplay();
    engine::Random::Seed(options.seed);
    engine::World world;
    RegisterTypes(world.Types());
    EventLog events(world, {});
    DesktopChannel channel(world, events, DesktopChannelOptions::ForSim(options.rewardCode));
    ScenarioRunner scenario(world, events, std::move(steps));
    std::string whyNot;
    auto desktop = engine::Desktop::Open(world, desktopOptions, whyNot);
    if (!desktop) return Fail("shot: " + whyNot);
    engine::Log::Info("shot: {}", desktop->Window().Describe());
    bool asked =
        options.scene.empty() ? world.Scenes().LoadScene(0) : world.Scenes().LoadScene(options.scene);
    if (!asked)
        return Fail("shot: unknown scene " + (options.scene.empty() ? std::string("0") : options.scene));

    double frame = 1.0 / options.fps;
    for (std::size_t index = 0; index < times.size();) {
        desktop->Pump();
        scenario.BeforeFrame();
        if (scenario.Stopped())
            return Fail(fmt::format("shot: the scenario stopped before {:.2f} s", times[index]));
        // Only the frames that are taken are drawn.
        bool take = world.GetTime().unscaledTime + frame >= times[index] - 1e-9;
        desktop->SetDrawing(take);
        world.Frame(frame);
        if (!take) continue;
        engine::FrameImage image = desktop->Capture();
        desktop->Present();
        // Several times may fall in the same frame; each gets its file.
        double reached = world.GetTime().unscaledTime;
        for (; index < times.size() && times[index] <= reached + 1e-9; ++index) {
            auto file = options.out / fmt::format("shot-{:02}-{:.2f}s.png", index + 1, times[index]);
            if (!image.WritePng(file)) return 1;
            engine::Log::Info("shot: {}", file.string());
        }
    }
    return 0;
}

}  // namespace app
