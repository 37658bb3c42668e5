/*
 * Turns client events into visible placeholder panels: Start enters the component with
 * EventManager for the types in one shared list, a dispatched event arrives in
 * OnClientEventHandler, and the switch there activates or hides the matching panel. OnDestroy
 * walks the same list to take the entries out again.
 */
#include "channel/ADManager.h"

#include <array>

#include "channel/EventManager.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"

namespace channel {

namespace {

// A type added here is both registered and unregistered, but shows nothing until
// OnClientEventHandler has a case for it.
constexpr std::array panelEvents{ClientEventType::ShowBanner, ClientEventType::HideBanner,
                                 ClientEventType::ShowInter, ClientEventType::ShowVideo,
                                 ClientEventType::ShowBigNative};

}  // namespace

void ADManager::Start() {
    for (ClientEventType type : panelEvents)
        EventManager::Instance().RegisterClientEventListener(type, *this);
}

// EventManager would go on calling through its stored pointer if an entry outlived this component.
void ADManager::OnDestroy() {
    for (ClientEventType type : panelEvents)
        EventManager::Instance().UnRegisterClientEventListener(type, *this);
}

void ADManager::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    switch (type) {
        case ClientEventType::ShowBanner:
            SetActive(banner, true);
            break;
        case ClientEventType::HideBanner:
            SetActive(banner, false);
            break;
        case ClientEventType::ShowInter:
            SetActive(inter, true);
            break;
        case ClientEventType::ShowVideo:
            SetActive(video, true);
            break;
        case ClientEventType::ShowBigNative:
            SetActive(bigNative, true);
            break;
        // Start does not register for this type; the case keeps the switch complete over the enum.
        case ClientEventType::ReturnGame:
            break;
    }
}

void ADManager::Reflect(engine::TypeBuilder<ADManager>& type) {
    type.Field("banner", &ADManager::banner)
        .Field("inter", &ADManager::inter)
        .Field("video", &ADManager::video)
        .Field("bigNative", &ADManager::bigNative);
}

}  // namespace channel
