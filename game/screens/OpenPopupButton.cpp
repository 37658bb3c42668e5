/*
 * Handles one tap in two independent steps, the event report and then the popup's activation, and
 * exposes both settings and the handler to scenes by name.
 */
#include "game/screens/OpenPopupButton.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "game/run/LevelManager.h"

namespace game {

void OpenPopupButton::OnOpenTapped() {
    // An empty buttonEvent sends nothing, yet the popup still opens.
    if (LevelManager::instance && !buttonEvent.empty()) LevelManager::instance->LogEventButton(buttonEvent);
    if (popup) popup->SetActive(true);
}

void OpenPopupButton::Reflect(engine::TypeBuilder<OpenPopupButton>& type) {
    type.Field("popup", &OpenPopupButton::popup)
        .Field("buttonEvent", &OpenPopupButton::buttonEvent)
        .Handler("OnOpenTapped", &OpenPopupButton::OnOpenTapped);
}

}  // namespace game
