#include "game/screens/ScreensTypes.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/PopupDailyReward.h"
#include "game/run/LevelManager.h"
#include "game/run/PowerTimer.h"
#include "game/screens/BtnClickChange.h"
#include "game/screens/FloatingText.h"
#include "game/screens/HollowOutMask.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupAnimation.h"
#include "game/screens/RotateAnimation.h"
#include "game/screens/ScaleAnimation.h"
#include "game/screens/SoundManager.h"
#include "game/screens/Splash.h"
#include "game/screens/WinStars.h"

namespace game {

namespace {

template <class M>
void PowerUpCellField(engine::TypeBuilder<ManagerUI>& ui, const std::string& name, PowerUpKind kind,
                      M ManagerUI::PowerUpCells::*member) {
    ui.Property(
        name,
        [kind, member](const ManagerUI& m) { return m.powerUpCells[static_cast<std::size_t>(kind)].*member; },
        [kind, member](ManagerUI& m, M value) { m.CellsOf(kind).*member = std::move(value); });
}

// The cells and the upgrade tap of each power-up, under the names of its row.
engine::TypeBuilder<ManagerUI> WithPowerUpCells(engine::TypeBuilder<ManagerUI> ui) {
    for (const PowerUp& power : powerUps) {
        const std::string cell = power.cell;
        PowerUpCellField(ui, "powerTimer" + cell, power.kind, &ManagerUI::PowerUpCells::timer);
        PowerUpCellField(ui, "textCurrentDuration" + cell, power.kind,
                         &ManagerUI::PowerUpCells::durationText);
        PowerUpCellField(ui, "textPrice" + cell, power.kind, &ManagerUI::PowerUpCells::priceText);
        ui.Handler("OnUpgrade" + cell, [kind = power.kind](ManagerUI& m) { m.OnUpgrade(kind); });
    }
    return ui;
}

void RegisterManagerUI(engine::TypeRegistry& types) {
    using M = ManagerUI;
    WithPowerUpCells(types.Register<M>("ManagerUI"))
        .Field("popupLose", &M::popupLose)
        .Field("popupWin", &M::popupWin)
        .Field("popupCoinReward", &M::popupCoinReward)
        .Field("objTopButtonReplay", &M::objTopButtonReplay)
        .Field("floatingTextSpawner", &M::floatingTextSpawner)
        .Field("flyCoinTargetPosition", &M::flyCoinTargetPosition)
        .Field("coinImageTemplate", &M::coinImageTemplate)
        .Field("floatingTextTemplate", &M::floatingTextTemplate)
        .Field("textStairCount", &M::textStairCount)
        .Field("textCoinCount", &M::textCoinCount)
        .Field("txtLevelCoin", &M::txtLevelCoin)
        .Field("animationShieldEffect", &M::animationShieldEffect)
        .Field("skyMaterials", &M::skyMaterials)
        .Field("textLevel", &M::textLevel)
        .Field("txtCoinReward", &M::txtCoinReward)
        .Field("imageButtonSound", &M::imageButtonSound)
        .Field("imgSoundOn", &M::imgSoundOn)
        .Field("imgSoundOff", &M::imgSoundOff)
        .Field("isX2Coin", &M::isX2Coin)
        .Field("currentCoin", &M::currentCoin)
        .Field("levelCoin", &M::levelCoin)
        .Field("upgradePrice", &M::upgradePrice)
        .Field("secondUpgradeStep", &M::secondUpgradeStep)
        .Field("secondUpgradeStep_through", &M::secondUpgradeStep_through)
        .Field("levelManager", &M::levelManager)
        .Field("levelText", &M::levelText)
        .Field("waitShowBannerTimer", &M::waitShowBannerTimer)
        .Field("objPopupDaily", &M::objPopupDaily)
        .Handler("OnNextLevelTapped", &M::OnNextLevelTapped)
        .Handler("OnGetX3Tapped", &M::OnGetX3Tapped)
        .Handler("OnSkipTapped", &M::OnSkipTapped)
        .Handler("OnReplay", &M::OnReplay)
        .Handler("OnSoundTapped", &M::OnSoundTapped);
}

void RegisterWinStars(engine::TypeRegistry& types) {
    types.Register<WinStars>("WinStars")
        .Field("stars", &WinStars::stars)
        .Field("spriteLit", &WinStars::spriteLit)
        .Field("spriteDim", &WinStars::spriteDim)
        .Field("twoStarsStep", &WinStars::twoStarsStep)
        .Field("threeStarsStep", &WinStars::threeStarsStep);
}

void RegisterPopupAnimation(engine::TypeRegistry& types) {
    types.RegisterEnum<PopupAnimationType>({{"scale", PopupAnimationType::scale},
                                            {"moveLeft", PopupAnimationType::moveLeft},
                                            {"moveRight", PopupAnimationType::moveRight},
                                            {"moveDown", PopupAnimationType::moveDown},
                                            {"none", PopupAnimationType::none}});
    using P = PopupAnimation;
    types.Register<P>("PopupAnimation")
        .Field("background", &P::background)
        .Field("content", &P::content)
        .Field("animationType", &P::animationType)
        .Field("backgroundEndAlpha", &P::backgroundEndAlpha)
        .Field("showDuration", &P::showDuration)
        .Field("showDelay", &P::showDelay)
        .Field("delayInitOnly", &P::delayInitOnly)
        .Field("destroyOnHide", &P::destroyOnHide)
        .Handler("OnShow", &P::OnShow)
        .Handler("OnHide", &P::OnHide);
}

void RegisterEffects(engine::TypeRegistry& types) {
    types.Register<ScaleAnimation>("ScaleAnimation")
        .Field("showScale", &ScaleAnimation::showScale)
        .Field("hideScale", &ScaleAnimation::hideScale)
        .Field("animationDuration", &ScaleAnimation::animationDuration)
        .Handler("OnHide", &ScaleAnimation::OnHide);
    types.Register<RotateAnimation>("RotateAnimation")
        .Field("rotateSpeed", &RotateAnimation::rotateSpeed)
        .Field("direction", &RotateAnimation::direction);
    types.Register<FloatingText>("FloatingText");
    types.Register<BtnClickChange>("BtnClickChange")
        .Inherit<engine::Button>()
        .Field("scaleAnim", &BtnClickChange::scaleAnim)
        .Field("clickDownScale", &BtnClickChange::clickDownScale)
        .Field("normalScale", &BtnClickChange::normalScale)
        .Field("sound", &BtnClickChange::sound)
        .Field("clickEffect", &BtnClickChange::clickEffect);
    types.Register<HollowOutMask>("HollowOutMask")
        .Inherit<engine::MeshGraphic>()
        .Field("inner_trans", &HollowOutMask::inner_trans)
        .Field("realtimeRefresh", &HollowOutMask::realtimeRefresh);
}

void RegisterSoundAndSplash(engine::TypeRegistry& types) {
    types.Register<SoundManager>("SoundManager")
        .Field("listAudios", &SoundManager::listAudios)
        .Field("listMusics", &SoundManager::listMusics)
        .Field("audioSource", &SoundManager::audioSource)
        .Field("audioSourceMusic", &SoundManager::audioSourceMusic);
    types.Register<Splash>("Splash").Handler("NextScene", &Splash::NextScene);
}

void RegisterDailyReward(engine::TypeRegistry& types) {
    using D = PopupDailyReward;
    types.Register<D>("PopupDailyReward")
        .Field("listImageDay", &D::listImageDay)
        .Field("listCheckImage", &D::listCheckImage)
        .Field("listGlowImage", &D::listGlowImage)
        .Field("listTextCoinRewards", &D::listTextCoinRewards)
        .Field("spriteCurrentDay", &D::spriteCurrentDay)
        .Field("spriteDefaultDay", &D::spriteDefaultDay)
        .Field("colorClaimed", &D::colorClaimed)
        .Field("specialDayCoin", &D::specialDayCoin)
        .Field("specialDayCharacter", &D::specialDayCharacter)
        .Field("listCoinReward", &D::listCoinReward)
        .Handler("OnClaimTapped", &D::OnClaimTapped);
}

}  // namespace

void RegisterScreensTypes(engine::TypeRegistry& types) {
    RegisterManagerUI(types);
    RegisterWinStars(types);
    RegisterPopupAnimation(types);
    RegisterEffects(types);
    RegisterSoundAndSplash(types);
    RegisterDailyReward(types);
}

}  // namespace game
