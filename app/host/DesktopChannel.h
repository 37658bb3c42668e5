#pragma once

#include <memory>

#include "app/host/DesktopChannelHost.h"
#include "app/host/DesktopChannelOptions.h"

namespace engine {
class World;
}

namespace channel {
class PerchInterface;
}

namespace app {

class EventLog;

/// The channel of one desktop run (`play`, `sim`): while it lives, the desktop host is the platform
/// bridge and a fresh SDKInterfaceAndroid over it is PerchInterface::Instance(); afterwards the
/// previous bridge and implementation come back. Make it after the world and the event log, and
/// before the first scene load, so that the game's first channel call already reaches the host.
class DesktopChannel {
public:
    DesktopChannel(engine::World& world, EventLog& events, DesktopChannelOptions options = {});
    ~DesktopChannel();
    DesktopChannel(const DesktopChannel&) = delete;
    DesktopChannel& operator=(const DesktopChannel&) = delete;

    DesktopChannelHost& Host() { return host; }

private:
    DesktopChannelHost host;
    engine::AndroidBridge::Scope installed;
    std::unique_ptr<channel::PerchInterface> previous;
};

}  // namespace app
