#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestContext.h"
#include "TempStore.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FieldDecoder.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/ServicesTypes.h"
#include "services/ZS_GameService.h"

namespace services_test {

/// Builds the objects of a scene document in `world`, as a scene load would.
inline void BuildScene(engine::World& world, const nlohmann::json& scene) {
    engine::FieldDecoder decoder(world.Assets().Reflection(), "test scene", &world.Assets());
    auto objects = engine::ReadTemplate(scene, decoder);
    ASSERT_TRUE(objects);
    world.Instantiate(*objects);
}

/// A world with a fresh store, the service types registered and a log recorder. Frames are 0.25 s,
/// so that clock readings are exact; the clocks start at `clockStart`. Puts the debug log back on
/// afterwards.
class ServicesWorld {
public:
    explicit ServicesWorld(double clockStart = 0) : ctx(0.25, engine::WorldConfig{{}, clockStart}) {
        services::RegisterServicesTypes(World().Assets().Reflection());
    }
    ~ServicesWorld() { engine::Log::SetEnabled(true); }

    engine::World& World() { return ctx.World(); }

    /// A root on its own object, started (its start-up step has run) when `start` is true.
    services::ZS_GameService& AddRoot(std::shared_ptr<services::ZS_GameConfigAsset> config = {},
                                      bool start = true) {
        auto& root = World().CreateObject("Services").AddComponent<services::ZS_GameService>();
        root.gameConfig = config ? std::move(config) : std::make_shared<services::ZS_GameConfigAsset>();
        if (start) ctx.Step();
        return root;
    }

    /// Runs frames until the scaled clock reads `seconds`; the last frame may be shorter.
    void AdvanceTo(double seconds) {
        while (World().GetTime().time + 0.25 <= seconds) ctx.Step();
        if (double rest = seconds - World().GetTime().time; rest > 0) World().Frame(rest);
    }

    /// The texts of the lines logged so far that start with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.text.rfind(prefix, 0) == 0) out.push_back(line.text);
        return out;
    }
    std::vector<std::string> Events() const { return Lines("eventname: "); }

    testing_support::TempStore store;
    testing_support::SceneTestContext ctx;
    engine::MemoryLogSink log;
};

class ServicesFixture : public ::testing::Test, public ServicesWorld {};

}  // namespace services_test
