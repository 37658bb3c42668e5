#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TempStore.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceDefault.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/TempFolder.h"
#include "game/run/RunTypes.h"

namespace run_test {

/// A world for the run's tests: a fresh store, an assets folder the test writes into, the run's types
/// registered, the placeholder channel installed and every log line kept. Frames are 1/60 s; the
/// clocks start at `clockStart` seconds.
class RunScene {
public:
    static constexpr double frame = 1.0 / 60.0;

    explicit RunScene(double clockStart = 0) : world(engine::WorldConfig{assets.Path(), clockStart}) {
        game::RegisterRunTypes(world.Assets().Reflection());
        previousChannel = channel::PerchInterface::Use(std::make_unique<channel::SDKInterfaceDefault>(world));
    }
    ~RunScene() { channel::PerchInterface::Use(std::move(previousChannel)); }
    RunScene(const RunScene&) = delete;
    RunScene& operator=(const RunScene&) = delete;

    engine::World& World() { return world; }

    /// Writes `<path>.json` under the assets folder.
    void WriteAsset(const std::string& path, const nlohmann::json& document) {
        std::filesystem::path file = assets.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        store_test::WriteBytes(file, document.dump(2));
    }
    /// An object tree written as an asset and read back.
    std::shared_ptr<const engine::ObjectTemplate> Template(const std::string& path,
                                                           const nlohmann::json& tree) {
        WriteAsset(path, tree);
        return world.Assets().Load<const engine::ObjectTemplate>(path);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(frame);
    }
    /// Steps until the scaled clock has advanced by `seconds`.
    void RunFor(double seconds) {
        double end = world.GetTime().time + seconds - 1e-9;
        while (world.GetTime().time < end) world.Frame(frame);
    }
    void Hold(bool held) { world.Input().SetPointer(held, {0, 0}); }

    bool Logged(std::string_view text) const { return log.Contains(text); }

    testing_support::TempStore store;
    engine::MemoryLogSink log;

private:
    store_test::TempFolder assets;
    engine::World world;
    std::unique_ptr<channel::PerchInterface> previousChannel;
};

}  // namespace run_test
