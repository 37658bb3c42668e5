/*
 * Builds a JSON snapshot of the shop from the live game objects and the stored progress.
 * ShopStateDump starts at the level manager, reaches the popup through the first character cell,
 * and has TabState describe each of the two lists cell by cell. Missing objects become null or
 * false rather than errors, so the snapshot can be taken at any stage of the scene. The code only
 * reads, and holds no state of its own.
 */
#include "app/ShopStateDump.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/progress/PopupShop.h"
#include "game/progress/ShopItem.h"
#include "game/run/CameraAnimation.h"
#include "game/run/LevelManager.h"
#include "game/screens/ManagerUI.h"

namespace app {

namespace {

using nlohmann::json;

// An unset reference counts as not showing. A button under an inactive parent does not show
// either, even if its own flag is on.
bool Shows(const engine::Ref<engine::Object>& object) {
    return object && object->ActiveInHierarchy();
}

/// What the cell shows: its status, caption (when its container shows), price badge and buttons.
json CellState(const game::ShopItem& cell) {
    const engine::Text* caption = cell.txtStatus.Get();
    engine::Transform* container = caption ? caption->GetTransform().Parent() : nullptr;
    // Tests the container's own flag, not the whole hierarchy, so a closed shop does not by itself
    // hide the caption. The price badge is read the same way, whereas the buttons go through
    // Shows. A hidden caption becomes null, which keeps it apart from one that shows empty text.
    bool captionShows = caption && container && container->Owner().ActiveSelf();
    return {{"id", cell.id},
            {"status", game::ShopItemStatusName(cell.status)},
            {"caption", captionShows ? json(caption->text) : json(nullptr)},
            {"priceBadge", cell.objPrice && cell.objPrice->ActiveSelf()},
            {"buyButton", Shows(cell.objBuyButton)},
            {"useButton", Shows(cell.objUseButton)}};
}

// Describes one list, where tab 0 is the characters and any other value the backgrounds. `shop`
// may be null, which only leaves "selected" null.
json TabState(const std::vector<engine::Ref<game::ShopItem>>& cells, int tabId, const game::PopupShop* shop) {
    json unlocked = json::array(), prices = json::array(), looks = json::array();
    for (const auto& ref : cells) {
        const game::ShopItem* cell = ref.Get();
        // Unset cells are skipped in all three arrays, so "prices" and "cells" stay in step with
        // each other. "unlocked" holds ids and can be shorter: with cells 0, 1 and 2 and only 1
        // locked, it is [0, 2] beside three prices.
        if (!cell) continue;
        if (game::GameData::IsShopItemUnlocked(tabId, cell->id)) unlocked.push_back(cell->id);
        prices.push_back(cell->price);
        looks.push_back(CellState(*cell));
    }
    const game::ShopItem* selected = shop ? shop->selectedItem.Get() : nullptr;
    // The popup has one selected cell for both lists, so it is reported only under the list it
    // belongs to. Comparing against 0 on both sides treats every non-zero tab id as the background
    // list.
    bool ours = selected && (selected->tabId == 0) == (tabId == 0);
    return {{"selected", ours ? json(selected->id) : json(nullptr)},
            {"inUse", tabId == 0 ? game::GameData::usedSkinId() : game::GameData::usedBackgroundId()},
            {"unlocked", unlocked},
            {"prices", prices},
            {"cells", looks}};
}

// Returns null when there is no UI or it has no camera animation; any state other than the two
// shop views reads as "play".
const char* CameraView() {
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    auto* camera = ui ? ui->GetComponent<game::CameraAnimation>() : nullptr;
    if (!camera) return nullptr;
    switch (camera->currentState) {
        case game::CameraState::character:
            return "character";
        case game::CameraState::background:
            return "background";
        default:
            return "play";
    }
}

}  // namespace

json ShopStateDump(engine::World& world) {
    const game::LevelManager* manager = game::LevelManager::instance.Get();
    if (!manager) return nullptr;
    // An empty list is checked first because front() on an empty vector is undefined. Without a
    // first cell there is no popup, yet the stored ids, prices and cells are still reported.
    const game::ShopItem* first =
        manager->characterShopButtons.empty() ? nullptr : manager->characterShopButtons.front().Get();
    const game::PopupShop* shop = first ? first->popupShop.Get() : nullptr;
    json tab = nullptr;
    // The background list is tested first, so it wins if both flags are on.
    if (shop && shop->objListBackground && shop->objListBackground->ActiveSelf())
        tab = 1;
    else if (shop && shop->objListCharacter && shop->objListCharacter->ActiveSelf())
        tab = 0;
    const game::ShopItem* inUse = shop ? shop->inuseItem.Get() : nullptr;
    // May be null, and must be checked before it becomes JSON, since a string cannot be built from
    // a null pointer.
    const char* camera = CameraView();
    engine::RenderSettings* settings = engine::RenderSettings::Of(world);
    const engine::Material* sky = settings ? settings->skybox.get() : nullptr;
    return {{"open", shop && shop->Owner().ActiveInHierarchy()},
            {"tab", tab},
            {"camera", camera ? json(camera) : json(nullptr)},
            {"sky", sky ? json(sky->Name()) : json(nullptr)},
            {"inuseItem", inUse ? json(inUse->id) : json(nullptr)},
            {"characters", TabState(manager->characterShopButtons, 0, shop)},
            {"backgrounds", TabState(manager->backgroundShopButtons, 1, shop)}};
}

}  // namespace app
