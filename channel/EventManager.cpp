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
    // The list is read afresh at each step: a listener may unregister itself (or others) meanwhile.
    const auto& list = entry->second;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        list[i]->OnClientEventHandler(type, param);
    }
}

}  // namespace channel
