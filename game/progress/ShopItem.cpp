/*
 * Keeps one shop cell's look in step with the stored data. An event first settles status
 * (CheckStatus compares the cell's id with the stored id of its tab, a tap sets selected,
 * SetUseItem sets inuse), and UpdateView then paints the cell from it. The cells of a popup meet
 * through its two shared references: selectedItem lets a newly tapped cell reset the one tapped
 * before, and inuseItem lets a cell put in use refresh its predecessor. What lasts is in GameData,
 * so a new id in use has to be stored there before other cells are refreshed.
 */
#include "game/progress/ShopItem.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/progress/PopupShop.h"
#include "game/run/Level.h"
#include "game/screens/ManagerUI.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"

namespace game {

namespace {

// An unset reference is skipped here and in SetText, so a cell may lack the part.
void SetImage(const engine::Ref<engine::Image>& image, const std::shared_ptr<const engine::Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void ShopItem::Awake() {
    // This has to read status before CheckStatus overwrites it, because only the scene's value
    // marks a default item.
    if (status == ShopItemStatus::inuse) GameData::SetUnlockShopItem(tabId, id);
}

void ShopItem::OnEnable() {
    if (CheckStatus() == ShopItemStatus::inuse) ResetInUse();
    UpdateView();
}

bool ShopItem::IsUnlocked() const {
    return GameData::IsShopItemUnlocked(tabId, id);
}

// Gives only inuse or normal, so calling it on a selected cell also ends the selection. With 3
// stored, the cell with id 3 becomes inuse and the cell with id 2 normal.
ShopItemStatus ShopItem::CheckStatus() {
    int used = IsCharacter() ? GameData::usedSkinId() : GameData::usedBackgroundId();
    status = id == used ? ShopItemStatus::inuse : ShopItemStatus::normal;
    return status;
}

void ShopItem::ResetInUse() {
    if (!popupShop) return;
    engine::Ref<ShopItem> previous = popupShop->inuseItem;
    popupShop->inuseItem = this;
    // The previous cell may belong to the other tab. It then compares itself with the stored id of
    // its own tab and so keeps its in-use look.
    if (previous && previous.Get() != this) {
        previous->CheckStatus();
        previous->UpdateView();
    }
}

void ShopItem::UpdateView() {
    // The caption is shown and hidden through the parent of its text; a text without a parent
    // keeps its visibility.
    engine::Object* caption = txtStatus ? &txtStatus->Owner() : nullptr;
    engine::Transform* captionParent = caption ? caption->GetTransform().Parent() : nullptr;
    auto showCaption = [captionParent](bool value) {
        if (captionParent) captionParent->Owner().SetActive(value);
    };
    switch (status) {
        case ShopItemStatus::selected:
            SetImage(imgButton, defaultSprite);
            SetActive(objPrice, false);
            SetActive(objSelected, true);
            showCaption(false);
            SetActive(objBuyButton, !IsUnlocked());
            SetActive(objUseButton, IsUnlocked());
            // This changes the child order, so a cell's place among its siblings can't stand for
            // its id.
            GetTransform().SetAsLastSibling();
            break;
        case ShopItemStatus::inuse:
            SetImage(imgButton, usedSprite);
            SetActive(objPrice, false);
            SetActive(objSelected, false);
            showCaption(true);
            SetText(txtStatus, TEXT_IN_USE);
            if (txtStatus) txtStatus->SetColor(colorInUseText);
            break;
        default:
            SetImage(imgButton, defaultSprite);
            SetActive(objSelected, false);
            if (IsUnlocked()) {
                showCaption(true);
                SetText(txtStatus, TEXT_AVAILABLE);
                if (txtStatus) txtStatus->SetColor(colorAvailableText);
                SetActive(objPrice, false);
            } else {
                SetActive(objPrice, true);
                SetText(txtPrice, std::to_string(price));
                SetText(txtPriceButton, std::to_string(price));
            }
            break;
    }
}

void ShopItem::OnTapped() {
    // A repeated tap on the same cell skips this, since there is no other cell to reset.
    if (popupShop && popupShop->selectedItem && popupShop->selectedItem.Get() != this) {
        popupShop->selectedItem->CheckStatus();
        popupShop->selectedItem->UpdateView();
    }
    if (IsCharacter()) {
        if (Level::instance) Level::instance->ChangeSkinCharacter(id);
    } else if (ManagerUI::instance) {
        ManagerUI::instance->SwitchSkyMaterial(id);
    }
    // Returning only after the preview lets a tap on the cell in use bring its item back to the
    // scene while the cell keeps its look.
    if (status == ShopItemStatus::inuse) return;
    if (popupShop) popupShop->selectedItem = this;
    status = ShopItemStatus::selected;
    UpdateView();
}

void ShopItem::OnBuyTapped() {
    ManagerUI* ui = ManagerUI::instance.Get();
    // Nothing below takes coins, so the payment rests on this call. Without a ManagerUI nothing is
    // unlocked.
    if (!ui || !ui->IsEnoughCoinToBuy(price, true)) return;
    GameData::SetUnlockShopItem(tabId, id);
    SetUseItem();
    LogItemEvent("buy_character", "buy_background");
}

void ShopItem::OnUseTapped() {
    SetUseItem();
    LogItemEvent("used_character", "used_background");
}

void ShopItem::SetUseItem() {
    // The id is stored before ResetInUse because the previous cell decides its look from it. Going
    // from skin 1 to skin 3, cell 1 compares 1 with the stored 3 and turns normal; with the old id
    // still stored it would stay inuse.
    if (IsCharacter())
        GameData::usedSkinId(id);
    else
        GameData::usedBackgroundId(id);
    status = ShopItemStatus::inuse;
    ResetInUse();
    UpdateView();
}

void ShopItem::Deselected() {
    CheckStatus();
    UpdateView();
}

void ShopItem::LogItemEvent(const char* character, const char* background) const {
    // Without an event service only the log entry is dropped; the purchase or use stands.
    if (auto events = services::ZS_GameService::Events())
        events->LogEvent(IsCharacter() ? character : background,
                         IsCharacter() ? "character_id" : "background_id", int(id));
}

void ShopItem::Reflect(engine::TypeBuilder<ShopItem>& type) {
    type.Enum<ShopItemStatus>(ShopItemStatusNames());
    type.Field("status", &ShopItem::status)
        .Field("popupShop", &ShopItem::popupShop)
        .Field("objSelected", &ShopItem::objSelected)
        .Field("objPrice", &ShopItem::objPrice)
        .Field("objUseButton", &ShopItem::objUseButton)
        .Field("objBuyButton", &ShopItem::objBuyButton)
        .Field("defaultSprite", &ShopItem::defaultSprite)
        .Field("usedSprite", &ShopItem::usedSprite)
        .Field("txtStatus", &ShopItem::txtStatus)
        .Field("txtPrice", &ShopItem::txtPrice)
        .Field("txtPriceButton", &ShopItem::txtPriceButton)
        .Field("imgButton", &ShopItem::imgButton)
        .Field("colorAvailableText", &ShopItem::colorAvailableText)
        .Field("colorInUseText", &ShopItem::colorInUseText)
        .Field("id", &ShopItem::id)
        .Field("tabId", &ShopItem::tabId)
        .Field("price", &ShopItem::price)
        .Handler("OnTapped", &ShopItem::OnTapped)
        .Handler("OnBuyTapped", &ShopItem::OnBuyTapped)
        .Handler("OnUseTapped", &ShopItem::OnUseTapped);
}

}  // namespace game
