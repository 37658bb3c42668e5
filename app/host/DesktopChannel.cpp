/*
 * Swaps in the desktop bridge, then a new channel implementation; on destruction the old
 * implementation returns first, before the members holding bridge and host go.
 */
#include "app/host/DesktopChannel.h"

#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceAndroid.h"

namespace app {

DesktopChannel::DesktopChannel(engine::World& world, EventLog& events, DesktopChannelOptions options)
    : host(world, events, std::move(options)),
      installed(host),
      previous(channel::PerchInterface::Use(std::make_unique<channel::SDKInterfaceAndroid>())) {}

DesktopChannel::~DesktopChannel() {
    channel::PerchInterface::Use(std::move(previous));
}

}  // namespace app
