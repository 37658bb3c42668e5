/*
 * Gives the test screen its tabs: Start binds each tab button to its panel, and a click goes
 * through ShowOnly, which leaves that panel as the active one.
 */
#include "channel/CanvasManager.h"

#include "channel/ClickListener.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace channel {

void CanvasManager::Start() {
    const std::pair<engine::Ref<engine::Button>, engine::Ref<engine::Object>> tabs[] = {
        {LoginButton, LoginPanel}, {AdsButton, AdsPanel}, {OtherMethodsButton, OtherMethodsPanel}};
    // The body captures its own copy of the panel reference, because the local array is gone by
    // the time a click comes.
    for (const auto& tab : tabs)
        AddClickListener(tab.first, *this,
                         [panel = tab.second](CanvasManager& self) { self.ShowOnly(panel); });
}

// Hiding comes first: the chosen panel may itself be in GamePanel and would end up hidden in the
// reverse order. With an unset panel, everything in GamePanel stays hidden.
void CanvasManager::ShowOnly(const engine::Ref<engine::Object>& panel) {
    for (const engine::Ref<engine::Object>& each : GamePanel)
        if (each) each->SetActive(false);
    if (panel) panel->SetActive(true);
}

void CanvasManager::Reflect(engine::TypeBuilder<CanvasManager>& type) {
    type.Field("GamePanel", &CanvasManager::GamePanel)
        .Field("LoginButton", &CanvasManager::LoginButton)
        .Field("LoginPanel", &CanvasManager::LoginPanel)
        .Field("AdsButton", &CanvasManager::AdsButton)
        .Field("AdsPanel", &CanvasManager::AdsPanel)
        .Field("OtherMethodsButton", &CanvasManager::OtherMethodsButton)
        .Field("OtherMethodsPanel", &CanvasManager::OtherMethodsPanel);
}

}  // namespace channel
