/*
 * Follows the current level from frame to frame. While the level object stays the same, the popup
 * on show sets the result; once it changes, the old record is closed, logged and counted, and a
 * new one is opened.
 */
#include "app/LevelProgress.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/screens/ManagerUI.h"

namespace app {

namespace {

bool Showing(const engine::Ref<engine::Object>& popup) {
    return popup && popup->ActiveInHierarchy();
}

}  // namespace

void LevelProgress::AfterFrame() {
    game::Level* now = game::Level::instance.Get();
    if (now == level.Get()) {
        game::ManagerUI* ui = game::ManagerUI::instance.Get();
        // The first popup seen decides: a result once set is not looked at again.
        if (current && current->result.empty() && ui) {
            if (Showing(ui->popupWin))
                current->result = "won";
            else if (Showing(ui->popupLose))
                current->result = "lost";
        }
        // Still updated after the result is set, up to the last frame before the level changes.
        if (current && now) current->bonusStep = now->restStepValue;
        return;
    }
    // Another level (or none): the one before is over, and what it paid is in the balance.
    if (current && !current->result.empty()) {
        current->coinsAfter = game::GameData::coin();
        const Record& r = *current;
        engine::Log::Info("level {}: position {}, map {}, {}{}, {:+} coins (balance {})", r.shownLevel,
                          r.position, r.map, r.result,
                          r.bonusStep > 0 ? fmt::format(" on bonus step x{}", r.bonusStep) : "",
                          r.coinsAfter - r.coinsBefore, r.coinsAfter);
        ++(r.result == "won" ? won : lost);
    }
    // A level left without a result is dropped here, neither logged nor counted.
    current.reset();
    level = now ? engine::Ref<game::Level>(*now) : engine::Ref<game::Level>();
    if (!now) return;
    Record record;
    record.position = game::GameData::level();
    // Taken at load as the base of the difference: 100 here and 130 at the next change log as "+30
    // coins (balance 130)".
    record.coinsBefore = game::GameData::coin();
    if (game::LevelManager* manager = game::LevelManager::instance.Get()) {
        record.map = manager->currentMapName;
        record.shownLevel = manager->currentLevelName;
    }
    current = std::move(record);
}

}  // namespace app
