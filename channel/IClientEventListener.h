#pragma once

#include <any>
#include <string>
#include <vector>

#include "channel/ClientEventType.h"

namespace channel {

/// The parameters of one client event, passed through unchanged.
using ClientEventParams = std::vector<std::any>;

/// Hears the client events it registered for with EventManager.
class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) = 0;
    /// The listener's text form for log lines; components give "<object name> (<type>)".
    virtual std::string ToString() const;
};

}  // namespace channel
