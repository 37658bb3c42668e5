// Feeds arbitrary bytes to the reader of scenario files (`sim --input`), and plays what it accepts on
// a fresh world with every component type of the binary registered, for a bounded number of frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/EventLog.h"
#include "app/RegisterTypes.h"
#include "app/Scenario.h"
#include "app/ScenarioRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsole(false);
    std::string problem;
    auto steps = app::ParseScenario(std::string(reinterpret_cast<const char*>(data), size), problem);
    if (!steps) return 0;
    // Frames enough for a few steps; a scenario that waits longer is cut short.
    const std::size_t frames = std::min<std::size_t>(steps->size() * 4 + 4, 64);
    engine::World world(engine::WorldConfig{STACKRISE_ASSETS_DIR});
    app::RegisterTypes(world.Assets().Reflection());
    app::EventLog events(world, "/dev/null");
    app::ScenarioRunner runner(world, events, std::move(*steps), false);
    for (std::size_t i = 0; i < frames && !runner.Stopped(); ++i) {
        runner.BeforeFrame();
        world.Frame(1.0 / 60.0);
    }
    engine::Log::SetEnabled(true);
    return 0;
}
