#include "game/screens/ScreensTypes.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"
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

void RegisterManagerUI(engine::Reflection& types) {
    using M = ManagerUI;
    types.Register<M>("ManagerUI")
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
        .Field("powerTimerMagnet", &M::powerTimerMagnet)
        .Field("powerTimerX2", &M::powerTimerX2)
        .Field("powerTimerThrough", &M::powerTimerThrough)
        .Field("textCurrentDurationMagnet", &M::textCurrentDurationMagnet)
        .Field("textCurrentDurationX2", &M::textCurrentDurationX2)
        .Field("textCurrentDurationThrough", &M::textCurrentDurationThrough)
        .Field("textPriceMagnet", &M::textPriceMagnet)
        .Field("textPriceX2", &M::textPriceX2)
        .Field("textPriceThrough", &M::textPriceThrough)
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
        .Handler("OnSoundTapped", &M::OnSoundTapped)
        .Handler("OnUpgradeMagnet", &M::OnUpgradeMagnet)
        .Handler("OnUpgradeX2", &M::OnUpgradeX2)
        .Handler("OnUpgradeThrough", &M::OnUpgradeThrough);
}

void RegisterWinStars(engine::Reflection& types) {
    types.Register<WinStars>("WinStars")
        .Field("stars", &WinStars::stars)
        .Field("spriteLit", &WinStars::spriteLit)
        .Field("spriteDim", &WinStars::spriteDim)
        .Field("twoStarsStep", &WinStars::twoStarsStep)
        .Field("threeStarsStep", &WinStars::threeStarsStep);
}

void RegisterPopupAnimation(engine::Reflection& types) {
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

void RegisterEffects(engine::Reflection& types) {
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

void RegisterSoundAndSplash(engine::Reflection& types) {
    types.Register<SoundManager>("SoundManager")
        .Field("listAudios", &SoundManager::listAudios)
        .Field("listMusics", &SoundManager::listMusics)
        .Field("audioSource", &SoundManager::audioSource)
        .Field("audioSourceMusic", &SoundManager::audioSourceMusic);
    types.Register<Splash>("Splash").Handler("NextScene", &Splash::NextScene);
}

void RegisterDailyReward(engine::Reflection& types) {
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

void RegisterScreensTypes(engine::Reflection& types) {
    RegisterManagerUI(types);
    RegisterWinStars(types);
    RegisterPopupAnimation(types);
    RegisterEffects(types);
    RegisterSoundAndSplash(types);
    RegisterDailyReward(types);
}

}  // namespace game
