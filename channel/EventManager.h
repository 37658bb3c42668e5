#pragma once

#include <map>
#include <vector>

#include "channel/ClientEventType.h"
#include "channel/GlobalObject.h"
#include "channel/IClientEventListener.h"

namespace channel {

/// The in-process client-event dispatcher, reached as EventManager::Instance(). Listeners are kept
/// as plain pointers: a listener must unregister before it goes (components do so when destroyed).
/// Main thread only.
class EventManager : public GlobalObject<EventManager> {
public:
    /// Appends `listener` to the type's list; a listener already there is kept once and logged.
    void RegisterClientEventListener(ClientEventType type, IClientEventListener& listener);
    /// Removes the listener's entry for the type; unknown listeners change nothing.
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener& listener);
    /// Calls the type's listeners from the last registered to the first. Listeners may register or
    /// unregister (themselves or others) while it runs: one unregistered meanwhile is not called, one
    /// registered meanwhile hears the next dispatch.
    void DispatchClientEvent(ClientEventType type, const ClientEventParams& param = {});

private:
    std::map<ClientEventType, std::vector<IClientEventListener*>> _clientEventListener;
};

}  // namespace channel
