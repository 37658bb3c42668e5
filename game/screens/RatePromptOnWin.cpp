/*
 * Decides on enabling whether this win asks for a rating, then activates the level manager's popup
 * object after a delay.
 */
#include "game/screens/RatePromptOnWin.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "game/data/GameData.h"
#include "game/run/LevelManager.h"

namespace game {

bool RatePromptOnWin::AsksOnLevel(int shownLevel, int rateLevel) const {
    // Keeps the difference below from going negative: level 5 with rateLevel 10 would give -5 % 5
    // == 0 and ask too early.
    if (shownLevel < rateLevel) return false;
    // With rateLevel 5 and repeatEvery 5, levels 5, 10 and 15 ask; a repeatEvery of 0 asks on
    // level 5 alone and never reaches the division.
    return repeatEvery <= 0 ? shownLevel == rateLevel : (shownLevel - rateLevel) % repeatEvery == 0;
}

void RatePromptOnWin::OnEnable() {
    LevelManager* manager = LevelManager::instance.Get();
    if (!manager || !manager->objPopupRate || !GameData::rateShowed() || GameData::rateted()) return;
    if (!AsksOnLevel(GameData::levelText(), manager->showRateLevel)) return;
    Invoke("OpenRatePopup", openDelay, [this] { OpenRatePopup(); });
}

void RatePromptOnWin::OpenRatePopup() {
    // Looked up again because the manager or its popup may have gone during the delay.
    if (LevelManager* manager = LevelManager::instance.Get())
        if (manager->objPopupRate) manager->objPopupRate->SetActive(true);
}

void RatePromptOnWin::Reflect(engine::TypeBuilder<RatePromptOnWin>& type) {
    type.Field("openDelay", &RatePromptOnWin::openDelay).Field("repeatEvery", &RatePromptOnWin::repeatEvery);
}

}  // namespace game
