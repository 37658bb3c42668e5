/*
 * Drives the HUD and the result screens, and moves coins between the stored balance in GameData
 * and the run's counters currentCoin and levelCoin. A pickup launches a flying coin that raises
 * only the counters on arrival, while rewards and purchases go through the two-argument
 * IncreaseCoin, which writes the balance and then the display. Result screens start the ad
 * sequence, and their buttons advance or replay by reloading the scene. Awake publishes the
 * instance, Start fills the display from saved data, and Reflect exposes fields and tap handlers
 * to scenes by name.
 */
#include "game/screens/ManagerUI.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "channel/SDKManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/progress/LevelResult.h"
#include "game/run/LevelManager.h"
#include "game/run/PowerTimer.h"
#include "game/screens/DurationText.h"
#include "game/screens/LevelCoinBand.h"
#include "game/screens/RewardVideo.h"
#include "game/screens/ScaleAnimation.h"
#include "game/screens/SoundManager.h"
#include "game/screens/UiPlacement.h"
#include "game/screens/UpgradeStep.h"
#include "services/ZS_AdsControllerBase.h"
#include "services/ZS_GameService.h"

namespace game {

namespace {

// An unset label is ignored, so callers need not check which texts a scene provides.
void SetText(const engine::Ref<engine::Text>& label, std::string value) {
    if (label) label->text = std::move(value);
}

/// Coin amounts stop at the ends of the int range instead of wrapping round to the other sign.
int ClampedCoins(std::int64_t amount) {
    return int(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX));
}

// True only when the whole text parses as an int equal to `number`: "3" and "03" match 3, while
// "3a", "+3" and an empty text do not.
bool ReadsAsNumber(const std::string& text, int number) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value == number;
}

}  // namespace

void ManagerUI::Awake() {
    // Other code reaches the HUD through this reference; a ManagerUI that awakes later replaces
    // the earlier one.
    instance = this;
}

void ManagerUI::Start() {
    levelManager = LevelManager::instance;
    // The run's counter starts from the stored balance, so pickups add on top of it.
    currentCoin = GameData::coin();
    UpdateCoinText(currentCoin);
    UpdateTextDuration();
    SwitchSkyMaterial(GameData::usedBackgroundId());
    LoadLevelText();
    RefreshSound();
    // The sound manager outlives the scene; each new HUD needs its click sounds again.
    if (SoundManager::instance) SoundManager::instance->AddSoundForButtons(GetTransform());
}

void ManagerUI::IncreaseCoin() {
    ShowFlyCoin();
}

// The sum is stored before the display changes, so the balance is right even if the roll is cut
// short. With 100 stored, a call with -30 and useLaunchCoin stores 70 and rolls the counter from
// 100 to 70.
void ManagerUI::IncreaseCoin(int coin, bool useLaunchCoin) {
    if (coin == 0) return;
    int balance = GameData::coin();
    // Spending from an empty or negative balance changes nothing. A spend larger than a positive
    // balance is not stopped here; IsEnoughCoinToBuy makes that check beforehand.
    if (coin < 0 && balance <= 0) return;
    int sum = ClampedCoins(std::int64_t{balance} + coin);
    GameData::coin(sum);
    // The run's counter is set to the new balance, not adjusted by the amount.
    currentCoin = sum;
    if (useLaunchCoin)
        StartRoutine(LaunchCoin(balance, sum));
    else
        UpdateCoinText(GameData::coin());
}

// Checks the stored balance, not currentCoin, so coins picked up but not yet saved do not count.
// An exact match is enough: 300 coins pay a price of 300 and leave 0.
bool ManagerUI::IsEnoughCoinToBuy(int coinCondition, bool useLaunchCoin) {
    if (GameData::coin() < coinCondition) return false;
    IncreaseCoin(-coinCondition, useLaunchCoin);
    return true;
}

void ManagerUI::OnShowCoinReward(int coin) {
    SetText(txtCoinReward, std::to_string(coin));
    IncreaseCoin(coin, true);
}

engine::Routine ManagerUI::LaunchCoin(int start, int target, std::function<void()> onComplete) {
    // Steps and comparisons in single precision: the values shown on the way (an overshoot by a step,
    // a 21st step) follow from it. The difference is taken in 64 bits so that no amount overflows; a
    // step too small to move a large value ends the roll instead of repeating it forever.
    float step = float(std::llabs(std::int64_t{start} - target)) / 20.0f;
    float value = float(start);
    float end = float(target);
    // From 100 to 70 the step is 1.5, so the counter shows 98, 97, 95 and so on, and gets to 70
    // after 20 steps, about one second. Equal start and target skip the loop.
    while (start > target ? value > end : value < end) {
        float next = start > target ? value - step : value + step;
        if (next == value) break;
        value = next;
        // Truncated toward zero; the clamp keeps an overshoot past the int range defined.
        UpdateCoinText(int(std::clamp(double(value), double(INT32_MIN), double(INT32_MAX))));
        co_await engine::WaitForSeconds{0.05};
    }
    // The last step may overshoot and the loop may end early, so the exact target is written
    // before the callback runs.
    UpdateCoinText(target);
    if (onComplete) onComplete();
    co_await engine::NextFrame{};
}

// The tween drives k from 0 to 1 and the setter places the coin that far along the line from start
// to target. With no target set, the coin stays where it starts but still counts when the tween
// ends.
void ManagerUI::ShowFlyCoin() {
    if (!coinImageTemplate) return;
    engine::Object& coin = GetWorld().Instantiate(*coinImageTemplate, &GetTransform());
    engine::Transform& t = coin.GetTransform();
    if (floatingTextSpawner) PlaceAtUiWorldPoint(t, UiWorldPoint(*floatingTextSpawner));
    glm::vec3 from = UiWorldPoint(t);
    glm::vec3 to = flyCoinTargetPosition ? UiWorldPoint(*flyCoinTargetPosition) : from;
    engine::Ref<ManagerUI> self(this);
    engine::Ref<engine::Object> flying(coin);
    // The setter runs only while the coin lives.
    GetWorld()
        .Tweens()
        .Float(
            t, [] { return 0.0f; },
            [&t, from, to](float k) { PlaceAtUiWorldPoint(t, glm::mix(from, to, k)); }, 1.0f, 1.0f)
        .OnComplete([self, flying] {
            // Both Refs are tested because the HUD or the coin may be gone by now. The doubler is
            // read on arrival, so a coin launched before it began still counts 2 if it lands while
            // isX2Coin is on.
            if (self) {
                int gain = self->isX2Coin ? 2 : 1;
                // Only the counters rise here; the stored balance waits for a later write such as
                // SaveCoinData or OnLose.
                self->currentCoin = ClampedCoins(std::int64_t{self->currentCoin} + gain);
                self->levelCoin = ClampedCoins(std::int64_t{self->levelCoin} + gain);
                self->UpdateCoinText(self->currentCoin);
            }
            if (flying) flying->GetWorld().Destroy(*flying);
        });
}

void ManagerUI::ShowFloatingText(int value) {
    SpawnFloatingText("+ " + std::to_string(value), false);
}

void ManagerUI::ShowRedFloatingText(int value) {
    SpawnFloatingText("- " + std::to_string(value), true);
}

// Both public variants share this path. The label becomes a child of the HUD and moves to the
// spawner when one is set; the red tint is applied only on request, so other labels keep the
// template's colour.
void ManagerUI::SpawnFloatingText(const std::string& text, bool red) {
    if (!floatingTextTemplate) return;
    engine::Object& label = GetWorld().Instantiate(*floatingTextTemplate, &GetTransform());
    if (floatingTextSpawner) PlaceAtUiWorldPoint(label.GetTransform(), UiWorldPoint(*floatingTextSpawner));
    auto* caption = label.GetComponentInChildren<engine::Text>();
    if (!caption) return;
    caption->text = text;
    if (red) caption->SetColor({1, 0, 0, 1});
}

std::string ManagerUI::GetLevelCoinEventValue() const {
    return LevelCoinBand(levelCoin);
}

void ManagerUI::UpdateTextStair(int count) {
    SetText(textStairCount, "x" + std::to_string(count));
}

// Changes only the label and leaves currentCoin and the balance alone, which lets LaunchCoin pass
// the values in between.
void ManagerUI::UpdateCoinText(int coin) {
    SetText(textCoinCount, std::to_string(coin < 0 ? 0 : coin));
}

// Shows the stored balance, where UpdateCoinTotal shows the run's counter; the two differ while
// pickups are unsaved.
void ManagerUI::RefreshCoin() {
    UpdateCoinText(GameData::coin());
}

void ManagerUI::UpdateCoinTotal() {
    UpdateCoinText(currentCoin);
}

// Replaces the balance instead of adding to it, because currentCoin already includes the balance
// that the run started with.
void ManagerUI::SaveCoinData() {
    GameData::coin(currentCoin);
}

// One price serves every power-up: it is kept for OnUpgrade to charge and written to each price
// label, so label and charge agree.
void ManagerUI::ChangeTextUpgradePrice(int price) {
    upgradePrice = price;
    for (PowerUpCells& cells : powerUpCells) SetText(cells.priceText, std::to_string(price));
    engine::Log::Info("ChangeTextUpgradePrice");
}

void ManagerUI::SwitchSkyMaterial(int skyId) {
    // Ids start at 1: with 4 materials, id 4 picks index 3, while 0 and 5 return here.
    if (skyId < 1 || skyId > int(skyMaterials.size())) return;
    if (auto* settings = engine::RenderSettings::Of(GetWorld()))
        settings->skybox = skyMaterials[std::size_t(skyId - 1)];
}

void ManagerUI::UpdateTextDuration() {
    for (const PowerUp& power : powerUps)
        SetText(CellsOf(power.kind).durationText, DurationText(GameData::powerUpDuration(power.kind)));
}

void ManagerUI::OnUpgrade(PowerUpKind kind) {
    // The price and the longer duration are saved together or not at all.
    engine::Prefs::Transaction purchase;
    // The call both checks and takes the price, so the upgrade step follows only a successful
    // payment.
    if (IsEnoughCoinToBuy(upgradePrice, true))
        TakeUpgradeStep(kind, secondUpgradeStep, secondUpgradeStep_through);
}

void ManagerUI::OnUpgradeMagnet() {
    OnUpgrade(PowerUpKind::magnet);
}

void ManagerUI::OnUpgradeX2() {
    OnUpgrade(PowerUpKind::x2);
}

void ManagerUI::OnUpgradeThrough() {
    OnUpgrade(PowerUpKind::through);
}

void ManagerUI::EnableX2Coin() {
    isX2Coin = true;
}

void ManagerUI::DisableX2Coin() {
    isX2Coin = false;
}

void ManagerUI::LoadLevelText() {
    if (LevelManager::instance) SetText(textLevel, "关卡 " + LevelManager::instance->currentLevelName);
}

void ManagerUI::RefreshSound() {
    if (imageButtonSound) imageButtonSound->SetSprite(GameData::soundOn() ? imgSoundOn : imgSoundOff);
}

void ManagerUI::OnSoundTapped() {
    // The old state is kept because the event is chosen from it after the switch: a tap while
    // sound is on stores off and reports "button_sound_off".
    bool wasOn = GameData::soundOn();
    GameData::soundOn(!wasOn);
    RefreshSound();
    if (levelManager) levelManager->LogEventButton(wasOn ? "button_sound_off" : "button_sound_on");
}

void ManagerUI::ShowLevelText(bool show) {
    SetActive(levelText, show);
}

// Unlike OnLose, this leaves storing currentCoin to the caller.
void ManagerUI::OnWin() {
    // Saved with the level's coins (the caller's transaction): a restart moves on instead of paying
    // the level again.
    LevelResult::MarkWon();
    SetActive(popupWin, true);
    SetText(txtLevelCoin, "+" + std::to_string(levelCoin));
    SoundManager::Play(SoundEffect::levelWon);
    ShowLevelText(false);
    StartRoutine(WaitShowAds());
}

void ManagerUI::OnLose() {
    SetActive(objTopButtonReplay, false);
    SetActive(popupLose, true);
    // Coins picked up before the loss are kept: with 100 at the start and 7 gained, the balance
    // becomes 107.
    GameData::coin(currentCoin);
    ShowLevelText(false);
    StartRoutine(WaitShowAds());
}

// The SDK manager is fetched again for each call instead of holding a reference across the waits.
// Counted from the start, the last call comes at 2.8 s.
engine::Routine ManagerUI::WaitShowAds() {
    channel::SDKManager::Instance(GetWorld()).HidenBanner();
    co_await engine::WaitForSeconds{0.8};
    channel::SDKManager::Instance(GetWorld()).ShowInters();
    co_await engine::WaitForSeconds{2.0};
    channel::SDKManager::Instance(GetWorld()).ShowBigNative();
}

// MoveOn yields the number that is logged; the level advances even when there is no level manager
// to report it.
void ManagerUI::AdvanceLevel() {
    int shown = LevelResult::MoveOn();
    if (levelManager) levelManager->LogLevelPerDay(shown);
}

void ManagerUI::ReloadScene() {
    GetWorld().Scenes().ReloadScene();
}

void ManagerUI::OnNextLevelTapped() {
    // The ad pacing decides whether an interstitial really shows.
    if (auto* service = services::ZS_GameService::instance.Get())
        if (auto* ads = service->adsController()) ads->ShowInter("level_win");
    AdvanceLevel();
    channel::SDKManager::Instance(GetWorld()).HideBigNative();
    ShowLevelText(true);
    if (LevelManager::instance && ReadsAsNumber(LevelManager::instance->currentLevelName, 3))
        SetActive(objPopupDaily, true);
    ReloadScene();
}

void ManagerUI::OnReplay() {
    // Clears the mark that OnWin set. This has to come before the reload, since a marked win makes
    // a restart move on to the next level.
    LevelResult::ForgetWin();
    ShowLevelText(true);
    channel::SDKManager::Instance(GetWorld()).HideBigNative();
    ReloadScene();
}

void ManagerUI::OnSkipTapped() {
    ShowLevelText(true);
    // The outcome arrives later as a code, and the level does not advance until OnSkipVideo has
    // accepted it.
    ShowRewardVideo(*this, [this](const std::string& code) { OnSkipVideo(code); });
}

void ManagerUI::OnSkipVideo(const std::string& code) {
    // Any code other than "1" leaves the level number, the native ad and the scene as they are.
    if (code != "1") return;
    AdvanceLevel();
    channel::SDKManager::Instance(GetWorld()).HideBigNative();
    ReloadScene();
}

void ManagerUI::OnGetX3Tapped() {
    ShowRewardVideo(*this, [this](const std::string& code) { OnX3Video(code); });
}

void ManagerUI::OnX3Video(const std::string& code) {
    if (code != "1") return;
    // Multiplied in 64 bits before the clamp, because an int product could overflow first.
    levelCoin = ClampedCoins(std::int64_t{levelCoin} * 3);
    SetText(txtLevelCoin, std::to_string(levelCoin));
    OnShowCoinReward(levelCoin);
}

namespace {

// Ties a property name to one member of one power-up's cells. The accessors capture kind and
// member by value, so they do not depend on this call's parameters once it has returned.
template <class M>
void PowerUpCellField(engine::TypeBuilder<ManagerUI>& ui, const std::string& name, PowerUpKind kind,
                      M ManagerUI::PowerUpCells::*member) {
    ui.Property(
        name,
        [kind, member](const ManagerUI& m) { return m.powerUpCells[static_cast<std::size_t>(kind)].*member; },
        [kind, member](ManagerUI& m, M value) { m.CellsOf(kind).*member = std::move(value); });
}

}  // namespace

void ManagerUI::Reflect(engine::TypeBuilder<ManagerUI>& type) {
    // The cells and the upgrade tap of each power-up, under the names of its row.
    for (const PowerUp& power : powerUps) {
        // A row whose cell is "Abc" yields powerTimerAbc, textCurrentDurationAbc, textPriceAbc and
        // the handler OnUpgradeAbc, so renaming a cell renames what scenes must refer to.
        const std::string cell = power.cell;
        PowerUpCellField(type, "powerTimer" + cell, power.kind, &PowerUpCells::timer);
        PowerUpCellField(type, "textCurrentDuration" + cell, power.kind, &PowerUpCells::durationText);
        PowerUpCellField(type, "textPrice" + cell, power.kind, &PowerUpCells::priceText);
        // The kind is copied into the handler, which keeps it independent of the loop variable.
        type.Handler("OnUpgrade" + cell, [kind = power.kind](ManagerUI& m) { m.OnUpgrade(kind); });
    }
    type.Field("popupLose", &ManagerUI::popupLose)
        .Field("popupWin", &ManagerUI::popupWin)
        .Field("popupCoinReward", &ManagerUI::popupCoinReward)
        .Field("objTopButtonReplay", &ManagerUI::objTopButtonReplay)
        .Field("floatingTextSpawner", &ManagerUI::floatingTextSpawner)
        .Field("flyCoinTargetPosition", &ManagerUI::flyCoinTargetPosition)
        .Field("coinImageTemplate", &ManagerUI::coinImageTemplate)
        .Field("floatingTextTemplate", &ManagerUI::floatingTextTemplate)
        .Field("textStairCount", &ManagerUI::textStairCount)
        .Field("textCoinCount", &ManagerUI::textCoinCount)
        .Field("txtLevelCoin", &ManagerUI::txtLevelCoin)
        .Field("animationShieldEffect", &ManagerUI::animationShieldEffect)
        .Field("skyMaterials", &ManagerUI::skyMaterials)
        .Field("textLevel", &ManagerUI::textLevel)
        .Field("txtCoinReward", &ManagerUI::txtCoinReward)
        .Field("imageButtonSound", &ManagerUI::imageButtonSound)
        .Field("imgSoundOn", &ManagerUI::imgSoundOn)
        .Field("imgSoundOff", &ManagerUI::imgSoundOff)
        .Field("isX2Coin", &ManagerUI::isX2Coin)
        .Field("currentCoin", &ManagerUI::currentCoin)
        .Field("levelCoin", &ManagerUI::levelCoin)
        .Field("upgradePrice", &ManagerUI::upgradePrice)
        .Field("secondUpgradeStep", &ManagerUI::secondUpgradeStep)
        .Field("secondUpgradeStep_through", &ManagerUI::secondUpgradeStep_through)
        .Field("levelManager", &ManagerUI::levelManager)
        .Field("levelText", &ManagerUI::levelText)
        .Field("waitShowBannerTimer", &ManagerUI::waitShowBannerTimer)
        .Field("objPopupDaily", &ManagerUI::objPopupDaily)
        .Field("popupMoreCoin", &ManagerUI::popupMoreCoin)
        .Handler("OnNextLevelTapped", &ManagerUI::OnNextLevelTapped)
        .Handler("OnGetX3Tapped", &ManagerUI::OnGetX3Tapped)
        .Handler("OnSkipTapped", &ManagerUI::OnSkipTapped)
        .Handler("OnReplay", &ManagerUI::OnReplay)
        .Handler("OnSoundTapped", &ManagerUI::OnSoundTapped)
        .Handler("UpdateTextDuration", &ManagerUI::UpdateTextDuration);
}

}  // namespace game
