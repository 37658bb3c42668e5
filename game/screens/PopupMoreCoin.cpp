/*
 * Offers coins for a rewarded video: the amount is settled once at start, a tap requests the
 * video, and a watched one hands that amount to the HUD.
 */
#include "game/screens/PopupMoreCoin.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Text.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/RewardVideo.h"
#include "services/ZS_GameService.h"
#include "services/ZS_RemoteConfigController.h"

namespace game {

void PopupMoreCoin::Start() {
    // Without the service or its configuration, rewardCoin keeps its field value, 200 by default.
    if (auto* service = services::ZS_GameService::instance.Get())
        if (auto* config = service->configController())
            rewardCoin = config->configValues.popup_moreCoin_reward;
    if (txtCoinReward) txtCoinReward->text = "+" + std::to_string(rewardCoin);
}

void PopupMoreCoin::OnAdTapped() {
    // Capturing this is possible because ShowRewardVideo stops calling back once the owner is
    // gone.
    ShowRewardVideo(*this, [this](const std::string& code) { OnRewardVideo(code); });
}

void PopupMoreCoin::OnRewardVideo(const std::string& code) {
    if (code != "1") return;
    if (auto* hud = ManagerUI::instance.Get()) hud->OnShowCoinReward(rewardCoin);
}

void PopupMoreCoin::Reflect(engine::TypeBuilder<PopupMoreCoin>& type) {
    type.Field("txtCoinReward", &PopupMoreCoin::txtCoinReward)
        .Field("rewardCoin", &PopupMoreCoin::rewardCoin)
        .Handler("OnAdTapped", &PopupMoreCoin::OnAdTapped);
}

}  // namespace game
