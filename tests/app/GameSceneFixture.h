#pragma once

#include <memory>
#include <string>

#include "TempStore.h"
#include "app/RegisterTypes.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceDefault.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace app_test {

/// The packaged assets with every component type of the binary, a fresh store and the placeholder
/// channel (which answers the login at once and shows the ad panels). Frames are 1/60 s.
class GameSceneFixture {
public:
    static constexpr double frame = 1.0 / 60.0;

    GameSceneFixture() {
        app::RegisterTypes(world.Assets().Reflection());
        previousChannel = channel::PerchInterface::Use(std::make_unique<channel::SDKInterfaceDefault>(world));
    }
    ~GameSceneFixture() { channel::PerchInterface::Use(std::move(previousChannel)); }
    GameSceneFixture(const GameSceneFixture&) = delete;
    GameSceneFixture& operator=(const GameSceneFixture&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(frame);
    }
    void RunFor(double seconds) { Step(static_cast<int>(seconds / frame + 0.5)); }
    /// Loads a scene of the build list and runs its first frame.
    void Load(int buildIndex) {
        world.Scenes().LoadScene(buildIndex);
        Step();
    }
    /// Loads a scene by name and runs its first frame.
    void Load(const std::string& name) {
        world.Scenes().LoadScene(name);
        Step();
    }

    std::string Errors() const {
        std::string errors;
        for (const engine::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
        return errors;
    }

    testing_support::TempStore store;
    engine::MemoryLogSink log;
    engine::World world;

private:
    std::unique_ptr<channel::PerchInterface> previousChannel;
};

}  // namespace app_test
