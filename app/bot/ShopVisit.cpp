#include "app/bot/ShopVisit.h"

#include <cstddef>

#include "app/StateDump.h"
#include "app/bot/UpgradeSpending.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/progress/NewUpgradeManager.h"
#include "game/progress/ShopItem.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"

namespace app {

namespace {

constexpr const char* shopButton = "HUD/ShopButton";
constexpr const char* popup = "HUD/PopupShop";
/// Seconds a player takes between two taps of a visit.
constexpr double reaction = 0.6;

/// The active, interactable button at `path`, if there is one.
engine::Button* ButtonAt(engine::World& world, const std::string& path) {
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>())
        if (button->Enabled() && button->Interactable() && button->Owner().ActiveInHierarchy() &&
            PathOf(button->GetTransform()) == path)
            return button;
    return nullptr;
}

/// Coins go to the shop once every power-up has the grade the bot raises them to.
bool GradesDone() {
    for (const game::PowerUp& power : game::powerUps)
        if (game::NewUpgradeManager::Grade(power.kind) < UpgradeSpending::targetGrade) return false;
    return true;
}

/// Owned: unlocked, or the tab's item in use (the default items unlock only when the shop first
/// shows them).
bool Owned(const game::ShopItem& item) {
    int used = item.tabId == 0 ? game::GameData::usedSkinId() : game::GameData::usedBackgroundId();
    return item.id == used || game::GameData::IsShopItemUnlocked(item.tabId, item.id);
}

}  // namespace

void ShopVisit::Consider(engine::World& world) {
    game::LevelManager* manager = game::LevelManager::instance.Get();
    game::Level* level = game::Level::instance.Get();
    if (!manager || manager == visited.Get() || !level || level->isLevelStart || !GradesDone()) return;
    engine::Button* button = ButtonAt(world, shopButton);
    if (!button || !world.EventSystem().Uncovered(button->GetTransform())) return;
    // The cheapest item not owned yet, characters first on a tie.
    const game::ShopItem* cheapest = nullptr;
    std::size_t cheapestIndex = 0;
    for (const auto* cells : {&manager->characterShopButtons, &manager->backgroundShopButtons})
        for (std::size_t i = 0; i < cells->size(); ++i) {
            const game::ShopItem* item = (*cells)[i].Get();
            if (item && !Owned(*item) && (!cheapest || item->price < cheapest->price)) {
                cheapest = item;
                cheapestIndex = i;
            }
        }
    if (!cheapest || game::GameData::coin() < cheapest->price) return;
    visited = manager;
    bool character = cheapest->tabId == 0;
    // The lists name their cells Cell1, Cell2, ... in the level manager's order.
    cell = std::string(popup) + (character ? "/Content/Characters/Cell" : "/Content/Backgrounds/Cell") +
           std::to_string(cheapestIndex + 1);
    tabButton = std::string(popup) + (character ? "/Content/TabCharacters" : "/Content/TabBackgrounds");
    stage = Stage::open;
    since = world.GetTime().unscaledTime;
}

std::optional<std::string> ShopVisit::Next(engine::World& world) {
    if (stage == Stage::idle) Consider(world);
    if (stage == Stage::idle) return std::nullopt;
    double now = world.GetTime().unscaledTime;
    const std::string close = std::string(popup) + "/Content/Close";
    // The visit ends when the shop has hidden.
    if (stage == Stage::closing) {
        if (!ButtonAt(world, close)) stage = Stage::idle;
        return std::nullopt;
    }
    if (now < since + reaction) return std::nullopt;
    std::string target;
    Stage after = stage;
    switch (stage) {
        case Stage::open:
            target = shopButton, after = Stage::tab;
            break;
        case Stage::tab:
            target = tabButton, after = Stage::cell;
            break;
        case Stage::cell:
            target = cell, after = Stage::buy;
            break;
        case Stage::buy:
            target = cell + "/Selected/Buy", after = Stage::close;
            break;
        default:
            target = close, after = Stage::closing;
            break;
    }
    // A button that does not show ends the visit, closing the shop when it is open.
    if (!ButtonAt(world, target)) {
        stage = stage != Stage::close && ButtonAt(world, close) ? Stage::close : Stage::idle;
        return std::nullopt;
    }
    stage = after;
    since = now;
    return target;
}

}  // namespace app
