/*
 * Walks from a scene singleton to its popup object and on to the popup's component, then turns
 * what it finds into JSON. Each link of that walk is tested, so a missing manager, object or
 * component ends in a null entry instead of a dereference.
 */
#include "app/PopupsStateDump.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/run/LevelManager.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupMoreCoin.h"
#include "game/screens/PopupRate.h"

namespace app {

namespace {

using nlohmann::json;

json RateState() {
    game::LevelManager* manager = game::LevelManager::instance.Get();
    engine::Object* object = manager ? manager->objPopupRate.Get() : nullptr;
    game::PopupRate* popup = object ? object->GetComponent<game::PopupRate>() : nullptr;
    if (!popup) return nullptr;
    // Past the check above `object` is non-null too, since `popup` can only come from it. The
    // button is tested separately: null here means the popup has no button, while false means the
    // button is disabled.
    return {{"open", object->ActiveInHierarchy()},
            {"ratedStar", popup->ratedStar},
            {"litStars", popup->LitCount()},
            {"submitInteractable", popup->btnOk ? json(popup->btnOk->Interactable()) : json(nullptr)},
            {"rateShowed", game::GameData::rateShowed()},
            {"rateted", game::GameData::rateted()}};
}

json MoreCoinState() {
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    engine::Object* object = ui ? ui->popupMoreCoin.Get() : nullptr;
    game::PopupMoreCoin* popup = object ? object->GetComponent<game::PopupMoreCoin>() : nullptr;
    if (!popup) return nullptr;
    return {{"open", object->ActiveInHierarchy()},
            {"rewardCoin", popup->rewardCoin},
            {"text", popup->txtCoinReward ? json(popup->txtCoinReward->text) : json(nullptr)}};
}

}  // namespace

json PopupsStateDump() {
    return {{"rate", RateState()}, {"moreCoin", MoreCoinState()}};
}

}  // namespace app
