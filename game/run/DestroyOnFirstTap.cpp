/*
 * Turns the first click or space press into the start of the run. Both go through
 * DisableHighlight, which calls OnFirstTap and then clears the hint away; OnFirstTap is virtual,
 * so a derived hint can change the start and keep the clearing.
 */
#include "game/run/DestroyOnFirstTap.h"

#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/run/Level.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupAnimation.h"

namespace game {

void DestroyOnFirstTap::DisableHighlight() {
    // A second click before the end of the frame finds the hint already on its way out.
    if (Owner().DestroyPending()) return;
    // Runs before anything is destroyed, so an override still finds the hint and the listed
    // objects.
    OnFirstTap();
    if (popupUpgrades) popupUpgrades->OnHide();
    for (auto& o : destroyObjectsOnStart)
        if (o) GetWorld().Destroy(*o);
    GetWorld().Destroy(Owner());
}

void DestroyOnFirstTap::OnFirstTap() {
    // A missing level or HUD skips only its own part; the banner is still requested.
    if (Level::instance) Level::instance->OnStartLevel();
    channel::SDKManager::Instance(GetWorld()).ShowBanner("0");
    if (ManagerUI::instance && ManagerUI::instance->objTopButtonReplay)
        ManagerUI::instance->objTopButtonReplay->SetActive(true);
}

void DestroyOnFirstTap::Update() {
    if (GetWorld().Input().KeyDown(engine::KeyCode::Space) &&
        GetWorld().EventSystem().Uncovered(GetTransform()))
        DisableHighlight();
}

void DestroyOnFirstTap::Reflect(engine::TypeBuilder<DestroyOnFirstTap>& type) {
    type.Field("popupUpgrades", &DestroyOnFirstTap::popupUpgrades)
        .Field("destroyObjectsOnStart", &DestroyOnFirstTap::destroyObjectsOnStart)
        .Handler("DisableHighlight", &DestroyOnFirstTap::DisableHighlight);
}

}  // namespace game
