/*
 * A tap first reports the event, when a level manager exists and the name is not empty, then
 * activates the popup; either part is skipped on its own when unset.
 */
#include "game/screens/HudButton.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "game/run/LevelManager.h"

namespace game {

void HudButton::OnHudButtonTapped() {
    if (LevelManager::instance && !buttonEvent.empty()) LevelManager::instance->LogEventButton(buttonEvent);
    if (popup) popup->SetActive(true);
}

void HudButton::Reflect(engine::TypeBuilder<HudButton>& type) {
    type.Field("popup", &HudButton::popup)
        .Field("buttonEvent", &HudButton::buttonEvent)
        .Handler("OnHudButtonTapped", &HudButton::OnHudButtonTapped);
}

}  // namespace game
