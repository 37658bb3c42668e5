#include "app/SimCommand.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "app/EventLog.h"
#include "app/RegisterTypes.h"
#include "app/ScenarioRunner.h"
#include "app/StateDump.h"
#include "app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace app {

namespace {

// One error line on the console, whatever the quiet switch says.
int Fail(const std::string& text) {
    engine::Log::SetConsole(true);
    engine::Log::Error("{}", text);
    return 1;
}

std::optional<std::vector<ScenarioStep>> ReadScenario(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot read it";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str(), problem);
}

bool WriteState(const std::filesystem::path& file, const nlohmann::json& state) {
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    out << state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int RunSim(const SimOptions& options) {
    engine::Log::SetConsole(!options.quiet);
    if (options.fps <= 0) return Fail("sim: --fps must be above 0");
    if (options.frames < 0) return Fail("sim: --frames must not be negative");
    if (options.maxSeconds < 0) return Fail("sim: --max-seconds must not be negative");

    std::vector<ScenarioStep> steps;
    if (!options.inputFile.empty()) {
        std::string problem;
        auto read = ReadScenario(options.inputFile, problem);
        if (!read) return Fail("sim: scenario " + options.inputFile.string() + ": " + problem);
        steps = std::move(*read);
    }

    auto dataDir = engine::PrepareDataDirectory(options.dataDir);
    if (!dataDir) return Fail("sim: no data folder to keep the store in");
    engine::KeyValueStore store(*dataDir / engine::KeyValueStore::DefaultFileName);
    engine::Prefs::Scope storeScope(store);
    if (auto problem = StoreSettings(store, options.setInts, options.setFloats, options.setStrings); !problem.empty())
        return Fail("sim: " + problem);

    engine::World world;
    RegisterTypes(world.Types());
    EventLog events(world, options.eventsFile);
    if (!options.eventsFile.empty() && !events.IsOpen())
        return Fail("sim: cannot write the event file " + options.eventsFile.string());
    ScenarioRunner scenario(world, events, std::move(steps));
    world.Scenes().AddLoadedListener([&](const engine::Scene& scene) {
        events.Add("scene", {{"name", scene.name}, {"index", scene.buildIndex}});
    });

    bool asked = options.scene.empty() ? world.Scenes().LoadScene(0) : world.Scenes().LoadScene(options.scene);
    if (!asked) return Fail("sim: unknown scene " + (options.scene.empty() ? std::string("0") : options.scene));

    const bool unbounded = options.frames == 0 && options.maxSeconds == 0;
    const int frames = unbounded ? 600 : options.frames;
    const double frameTime = 1.0 / options.fps;
    while ((frames == 0 || world.GetTime().frameCount < static_cast<std::uint64_t>(frames)) &&
           (options.maxSeconds == 0 || world.GetTime().unscaledTime + frameTime / 2 < options.maxSeconds)) {
        scenario.BeforeFrame();
        if (scenario.Stopped()) break;
        world.Frame(frameTime);
    }

    if (!options.stateFile.empty() && !WriteState(options.stateFile, StateDump(world, store)))
        return Fail("sim: cannot write the state file " + options.stateFile.string());
    engine::Log::Info("sim: {} frames of {} at {} fps", world.GetTime().frameCount, world.Scenes().Current().name,
                      options.fps);
    return 0;
}

}  // namespace app
