#include "app/SimCommand.h"

#include <fstream>

#include "app/EventLog.h"
#include "app/StateDump.h"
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

    auto dataDir = engine::PrepareDataDirectory(options.dataDir);
    if (!dataDir) return Fail("sim: no data folder to keep the store in");
    engine::KeyValueStore store(*dataDir / engine::KeyValueStore::DefaultFileName);
    engine::Prefs::Scope storeScope(store);

    engine::World world;
    EventLog events(world, options.eventsFile);
    if (!options.eventsFile.empty() && !events.IsOpen())
        return Fail("sim: cannot write the event file " + options.eventsFile.string());
    world.Scenes().AddLoadedListener([&](const engine::Scene& scene) {
        events.Add("scene", {{"name", scene.name}, {"buildIndex", scene.buildIndex}});
    });

    bool asked = options.scene.empty() ? world.Scenes().LoadScene(0) : world.Scenes().LoadScene(options.scene);
    if (!asked) return Fail("sim: unknown scene " + (options.scene.empty() ? std::string("0") : options.scene));

    for (int frame = 0; frame < options.frames; ++frame) world.Frame(1.0 / options.fps);

    if (!options.stateFile.empty() && !WriteState(options.stateFile, StateDump(world, store)))
        return Fail("sim: cannot write the state file " + options.stateFile.string());
    engine::Log::Info("sim: {} frames of {} at {} fps", options.frames, world.Scenes().Current().name, options.fps);
    return 0;
}

}  // namespace app
