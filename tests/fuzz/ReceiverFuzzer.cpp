// Feeds arbitrary bytes to the native-reply receiver, through the world's message queue as the
// platform delivers them, with a handler in every slot.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "channel/ChannelTypes.h"
#include "channel/PerchCallback.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceIOS.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct Harness {
    Harness() {
        engine::Log::SetConsole(false);
        channel::RegisterChannelTypes(world.Assets().Reflection());
        channel::PerchInterface::Use(std::make_unique<channel::SDKInterfaceIOS>());
        channel::PerchInterface& slots = channel::PerchInterface::Instance();
        auto none = [this] { ++fired; };
        auto text = [this](const std::string& msg) { fired += msg.size(); };
        slots.OnInitSDKSuccessful = none;
        slots.OnInitSDKFail = none;
        slots.OnLoginSuccess = none;
        slots.OnLoginFail = none;
        slots.OnLoginOut = none;
        slots.OnSwitchAccount = none;
        slots.OnRewardVideo = text;
        slots.OnResourceResult = text;
        slots.OnGameArchiveResult = text;
        slots.OnBlockedWordsResult = [this](bool a, bool b) { fired += a + b; };
        channel::PerchCallback::InitCallback(world);
    }
    engine::World world;
    std::size_t fired = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    harness.world.Messages().Enqueue("MarReceive", "recieveMessageFromAndroid",
                                     std::string(reinterpret_cast<const char*>(data), size));
    harness.world.Frame(1.0 / 60.0);
    return 0;
}
