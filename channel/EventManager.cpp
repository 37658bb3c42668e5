#include "channel/EventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace channel {

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener& listener) {
    auto [entry, added] = _clientEventListener.try_emplace(type);
    auto& list = entry->second;
    if (std::find(list.begin(), list.end(), &listener) != list.end()) {
        engine::Log::Info("The listener({}) has been registered for Client Event({}).", listener.ToString(),
                          ClientEventTypeName(type));
        return;
    }
    list.push_back(&listener);
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener& listener) {
    auto entry = _clientEventListener.find(type);
    if (entry == _clientEventListener.end()) return;
    auto& list = entry->second;
    if (auto found = std::find(list.begin(), list.end(), &listener); found != list.end()) list.erase(found);
}

void EventManager::DispatchClientEvent(ClientEventType type, const ClientEventParams& param) {
    auto entry = _clientEventListener.find(type);
    if (entry == _clientEventListener.end()) return;
    // Listeners may unregister themselves or others meanwhile: each one is called only while it is
    // still registered, and each once. Listeners added meanwhile hear the next dispatch.
    const auto& list = entry->second;
    const std::vector<IClientEventListener*> listeners = list;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (std::find(list.begin(), list.end(), *it) != list.end()) (*it)->OnClientEventHandler(type, param);
}

}  // namespace channel
