/*
 * Runs a two-tab shop beside the current level. Choosing a tab switches the blur, the camera view
 * and the visible list together, and the activated cells then report which item is in use. Leaving
 * applies the stored choices to the level and the sky and returns the camera to play.
 */
#include "game/progress/PopupShop.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "game/data/GameData.h"
#include "game/progress/ShopItem.h"
#include "game/run/CameraAnimation.h"
#include "game/run/Level.h"
#include "game/screens/ManagerUI.h"

namespace game {

void PopupShop::OnEnable() {
    SwitchCamera(CameraState::character);
}

void PopupShop::Start() {
    OnChangeTab(0);
}

void PopupShop::OnChangeTab(std::int32_t tabId) {
    SetActive(blurBackground, tabId == 0);
    SetActive(blurCharacter, tabId == 1);
    SwitchCamera(tabId == 0 ? CameraState::character : CameraState::background);
    UpdateListStore(tabId);
}

void PopupShop::UpdateListStore(std::int32_t tabId) {
    // Cleared before the lists change, so that no cell of the tab being left stays recorded as the
    // one in use.
    inuseItem = nullptr;
    // Any tab other than 0 or 1 gives null, which hides both lists and ends the update there.
    const engine::Ref<engine::Object>* shown =
        tabId == 0 ? &objListCharacter : (tabId == 1 ? &objListBackground : nullptr);
    // Compares the addresses of the two members, not the objects they refer to.
    for (const engine::Ref<engine::Object>* list : {&objListCharacter, &objListBackground})
        if (list != shown) SetActive(*list, false);
    if (!shown || !*shown) return;
    // The cells refresh themselves when they are activated; a list already showing (its tab chosen
    // again) is shown anew so that its cell in use becomes inuseItem again.
    (*shown)->SetActive(false);
    (*shown)->SetActive(true);
}

void PopupShop::OnBackTapped() {
    // Reads the ids from the store rather than from selectedItem, so an item that was merely
    // selected is not applied.
    if (Level::instance) Level::instance->ChangeSkinCharacter(GameData::usedSkinId());
    if (ManagerUI::instance) ManagerUI::instance->SwitchSkyMaterial(GameData::usedBackgroundId());
    SwitchCamera(CameraState::play);
}

void PopupShop::SwitchCamera(CameraState state) {
    ManagerUI* ui = ManagerUI::instance.Get();
    // The camera animation is looked up on ManagerUI's own object; without either, the shop works
    // on and the view stays put.
    if (auto* camera = ui ? ui->GetComponent<CameraAnimation>() : nullptr) camera->SwitchCameraState(state);
}

void PopupShop::Reflect(engine::TypeBuilder<PopupShop>& type) {
    type.Field("selectedItem", &PopupShop::selectedItem)
        .Field("inuseItem", &PopupShop::inuseItem)
        .Field("blurCharacter", &PopupShop::blurCharacter)
        .Field("blurBackground", &PopupShop::blurBackground)
        .Field("objListCharacter", &PopupShop::objListCharacter)
        .Field("objListBackground", &PopupShop::objListBackground)
        .Handler("OnBackTapped", &PopupShop::OnBackTapped)
        .Handler("OnChangeTab0", [](PopupShop& shop) { shop.OnChangeTab(0); })
        .Handler("OnChangeTab1", [](PopupShop& shop) { shop.OnChangeTab(1); });
}

}  // namespace game
