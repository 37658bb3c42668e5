/*
 * Holds the current channel implementation, creating an SDKInterfaceAndroid on first access if
 * none is set.
 */
#include "channel/PerchInterface.h"

#include <utility>

#include "channel/SDKInterfaceAndroid.h"

namespace channel {

PerchInterface& PerchInterface::Instance() {
    if (!_instance) _instance = std::make_unique<SDKInterfaceAndroid>();
    return *_instance;
}

// The caller receives the previous implementation, handlers included. Passing null makes the next
// Instance call create the default again.
std::unique_ptr<PerchInterface> PerchInterface::Use(std::unique_ptr<PerchInterface> implementation) {
    return std::exchange(_instance, std::move(implementation));
}

}  // namespace channel
