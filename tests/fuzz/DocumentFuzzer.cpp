// Feeds arbitrary bytes to the readers of the service layer's documents: as an update message to the
// update check (which may show its popup, built from the game's own template), and as the game
// configuration file, read into its record and handed to a service root that starts with it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReaders.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ReadRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/CheckUpdateController.h"
#include "services/ServicesTypes.h"
#include "services/ZS_GameConfigAsset.h"
#include "services/ZS_GameService.h"

namespace {

struct Harness {
    Harness() : world(engine::WorldConfig{STACKRISE_ASSETS_DIR}) {
        engine::Log::SetConsole(false);
        services::RegisterServicesTypes(world.Assets().Reflection());
        popup = world.Assets().Load<const engine::ObjectTemplate>("UI/UpdateMessage");
    }
    engine::World world;
    std::shared_ptr<const engine::ObjectTemplate> popup;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    engine::World& world = harness.world;
    const std::string text(reinterpret_cast<const char*>(data), size);

    engine::Object& notice = world.CreateObject("UpdateNotice");
    auto& check = notice.AddComponent<services::CheckUpdateController>();
    check.messageContentTemplate = harness.popup;
    check.CheckUpdate(text);
    world.Frame(1.0 / 60.0);
    world.Destroy(notice);

    if (auto document = engine::ParseJson(text, "Services/GameConfig.json")) {
        auto config = std::make_shared<services::ZS_GameConfigAsset>();
        engine::ReadRecord(world.Assets().Reflection(), *document, *config, "Services/GameConfig.json",
                           &world.Assets());
        engine::Object& root = world.CreateObject("Services");
        root.AddComponent<services::ZS_GameService>().gameConfig = config;
        world.Frame(1.0 / 60.0);
        world.Destroy(root);
    }
    world.Frame(1.0 / 60.0);
    engine::Log::SetEnabled(true);
    return 0;
}
