#pragma once

#include <memory>

#include "RecordingBridge.h"
#include "SceneTestContext.h"
#include "channel/ChannelTypes.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceAndroid.h"
#include "engine/assets/AssetDatabase.h"

namespace testing_support {

/// A world with the channel types registered, a recording bridge installed and a fresh
/// SDKInterfaceAndroid over it; the previous implementation and bridge come back afterwards.
class ChannelScope {
public:
    ChannelScope() : bridgeScope(bridge) {
        channel::RegisterChannelTypes(context.World().Assets().Reflection());
        previous = channel::PerchInterface::Use(std::make_unique<channel::SDKInterfaceAndroid>());
    }
    ~ChannelScope() { channel::PerchInterface::Use(std::move(previous)); }
    ChannelScope(const ChannelScope&) = delete;
    ChannelScope& operator=(const ChannelScope&) = delete;

    engine::World& World() { return context.World(); }
    void Step(int frames = 1) { context.Step(frames); }
    channel::PerchInterface& Channel() { return channel::PerchInterface::Instance(); }

    RecordingBridge bridge;
    SceneTestContext context;

private:
    engine::AndroidBridge::Scope bridgeScope;
    std::unique_ptr<channel::PerchInterface> previous;
};

}  // namespace testing_support
