/*
 * Weighs the stored balance against upgradePrice on each frame the panel is visible, and sets the
 * arrow, the coin button and the video offers from the result. A click on the coin button leads to
 * ShowAdsBtn, and a video handler leads to AdsUpgrade, which takes the step only once the video is
 * granted.
 */
#include "game/progress/UpgradeManager.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/progress/UpgradeVideo.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/UpgradeStep.h"

namespace game {

namespace {

constexpr int alternativeVideoButtons = 3;

}  // namespace

void UpgradeManager::Awake() {
    engine::Ref<UpgradeManager> self(this);
    // The handler holds a reference and tests it, so a click that comes after this component is
    // gone does nothing.
    if (buttons)
        buttons->onClick.Add([self] {
            if (self) self->ShowAdsBtn();
        });
}

void UpgradeManager::Update() {
    if (!upgradePanel || !upgradePanel->ActiveInHierarchy()) return;
    // The arrow follows the coin button's state of the last frame.
    SetActive(greenArrow, ShowGreenArrow());
    if (buttons) buttons->SetInteractable(CanUpgrade());
    // With a balance of 299 a button is drawn, with 300 none is. Once one is up, NoAdsBtnShow
    // turns false, so the draw is not repeated on each frame. An index past the end of the list
    // shows nothing, and the next frame draws again.
    if (!CanUpgrade() && NoAdsBtnShow()) {
        auto r = std::size_t(engine::Random::Range(0, alternativeVideoButtons));
        if (r < adButtons.size()) SetActive(adButtons[r], true);
    }
}

void UpgradeManager::AdsUpgrade(PowerUpKind kind) {
    // The callback uses this directly, which holds because the panel passed along is this
    // component and answers are handled only while it lives.
    ShowUpgradeVideo(*this, kind, [this, kind] {
        TakeUpgradeStep(kind, secondUpgradeStep, secondUpgradeStep_through);
        if (ManagerUI* ui = ManagerUI::instance.Get()) ui->UpdateTextDuration();
        if (kind == PowerUpKind::magnet) engine::Log::Info("关闭广告按钮");
        SetActive(adsButton, false);
    });
}

void UpgradeManager::ShowAdsBtn() {
    engine::Log::Info("展示广告按钮");
    bool none = NoAdsBtnShow();
    engine::Log::Info(none ? "True" : "False");
    SetActive(adsButton, none);
}

bool UpgradeManager::NoAdsBtnShow() const {
    for (const auto& button : adButtons)
        if (button && button->ActiveInHierarchy()) return false;
    return true;
}

bool UpgradeManager::ShowGreenArrow() const {
    return (buttons && buttons->Interactable()) || (adsButton && adsButton->ActiveInHierarchy());
}

bool UpgradeManager::CanUpgrade() const {
    return GameData::coin() >= upgradePrice;
}

void UpgradeManager::Reflect(engine::TypeBuilder<UpgradeManager>& type) {
    type.Field("buttons", &UpgradeManager::buttons)
        .Field("greenArrow", &UpgradeManager::greenArrow)
        .Field("adsButton", &UpgradeManager::adsButton)
        .Field("adButtons", &UpgradeManager::adButtons)
        .Field("upgradePanel", &UpgradeManager::upgradePanel)
        .Field("secondUpgradeStep", &UpgradeManager::secondUpgradeStep)
        .Field("secondUpgradeStep_through", &UpgradeManager::secondUpgradeStep_through);
    // One handler per power-up, named by its cell. The kind is copied into the lambda, so the
    // handler does not depend on the loop's reference.
    for (const PowerUp& power : powerUps)
        type.Handler(std::string("AdsUpgrade") + power.cell,
                     [kind = power.kind](UpgradeManager& m) { m.AdsUpgrade(kind); });
}

}  // namespace game
