#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/PowerUps.h"

namespace engine {
class Image;
class Material;
class Object;
class ObjectTemplate;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LevelManager;
class PowerTimer;
class ScaleAnimation;

/// The game scene's screen layer: the HUD (coins, stairs, level caption, power-up timers and
/// durations, upgrade prices, sound button), the coin balance as the player sees it, flying coins and
/// floating texts, the win and lose screens with their rewarded-video offers, the ads that go with a
/// result screen, and the way to the next level or a replay (a reload of the game scene).
///
/// It is the only writer of the stored coin balance. Coins picked up in a run raise currentCoin and
/// levelCoin only; the balance changes when the level ends (or through IncreaseCoin).
class ManagerUI : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ManagerUI>& type);

    /// The HUD's cells of one power-up; a scene sets them as powerTimer<cell>,
    /// textCurrentDuration<cell> and textPrice<cell>, with the cell name of its row.
    struct PowerUpCells {
        /// Player starts and hides it.
        engine::Ref<PowerTimer> timer;
        /// Its current duration.
        engine::Ref<engine::Text> durationText;
        /// The price on its upgrade button.
        engine::Ref<engine::Text> priceText;
    };

    /// The live HUD controller; empty when the game scene is not loaded.
    static inline engine::Ref<ManagerUI> instance;

    engine::Ref<engine::Object> popupLose;
    engine::Ref<engine::Object> popupWin;
    engine::Ref<engine::Object> popupCoinReward;
    engine::Ref<engine::Object> objTopButtonReplay;
    engine::Ref<engine::Transform> floatingTextSpawner;
    engine::Ref<engine::Transform> flyCoinTargetPosition;
    std::shared_ptr<const engine::ObjectTemplate> coinImageTemplate;
    /// Carries a Text and a FloatingText.
    std::shared_ptr<const engine::ObjectTemplate> floatingTextTemplate;
    engine::Ref<engine::Text> textStairCount;
    engine::Ref<engine::Text> textCoinCount;
    engine::Ref<engine::Text> txtLevelCoin;
    /// By PowerUpKind.
    std::array<PowerUpCells, powerUpCount> powerUpCells;
    engine::Ref<ScaleAnimation> animationShieldEffect;
    /// Background id n uses element n - 1.
    std::vector<std::shared_ptr<engine::Material>> skyMaterials;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> txtCoinReward;
    engine::Ref<engine::Image> imageButtonSound;
    std::shared_ptr<const engine::Sprite> imgSoundOn;
    std::shared_ptr<const engine::Sprite> imgSoundOff;

    /// Coin doubler active (Player sets and clears it).
    bool isX2Coin = false;
    /// What the coin counter shows, coins picked up in this run included.
    int currentCoin = 0;
    /// Coins gained in this level.
    int levelCoin = 0;
    int upgradePrice = 300;
    float secondUpgradeStep = 0.2f;
    float secondUpgradeStep_through = 0.1f;
    engine::Ref<LevelManager> levelManager;
    /// The level caption's container, hidden while a result screen is up.
    engine::Ref<engine::Object> levelText;
    float waitShowBannerTimer = 0;
    engine::Ref<engine::Object> objPopupDaily;
    /// The more-coins popup, opened by the start screen's button (an HudButton).
    engine::Ref<engine::Object> popupMoreCoin;

    void Awake() override;
    void Start() override;

    /// One coin picked up in the run: a coin flies to the counter.
    void IncreaseCoin();
    /// Adds `coin` (negative to spend) to the stored balance, rolling the counter when useLaunchCoin.
    void IncreaseCoin(int coin, bool useLaunchCoin);
    /// Spends `coinCondition` when the balance holds it; false (and no change) otherwise.
    bool IsEnoughCoinToBuy(int coinCondition, bool useLaunchCoin);
    /// Shows the amount on the coin-reward display and credits it with the count-up.
    void OnShowCoinReward(int coin);
    void OnWin();
    void OnLose();
    /// The band of levelCoin for analytics, e.g. "100_300".
    std::string GetLevelCoinEventValue() const;
    void UpdateTextStair(int count);
    void ShowFloatingText(int value);
    void ShowRedFloatingText(int value);
    /// Ids outside 1..skyMaterials.size() leave the skybox as it is.
    void SwitchSkyMaterial(int skyId);
    void UpdateTextDuration();
    /// One coin-paid step of the power-up's stored duration; nothing when the balance is short.
    void OnUpgrade(PowerUpKind kind);
    void OnUpgradeMagnet();
    void OnUpgradeX2();
    void OnUpgradeThrough();
    void EnableX2Coin();
    void DisableX2Coin();
    void RefreshCoin();
    void UpdateCoinTotal();
    void SaveCoinData();
    void ChangeTextUpgradePrice(int price);
    void LoadLevelText();
    void RefreshSound();
    /// Negative values show as 0.
    void UpdateCoinText(int coin);

    // Tap handlers of the scene's buttons.
    void OnNextLevelTapped();
    void OnGetX3Tapped();
    void OnSkipTapped();
    void OnReplay();
    void OnSoundTapped();

    PowerUpCells& CellsOf(PowerUpKind kind) { return powerUpCells[static_cast<std::size_t>(kind)]; }

    /// Rolls the coin counter from `start` to `target` in about 20 steps of 0.05 s.
    engine::Routine LaunchCoin(int start, int target, std::function<void()> onComplete = {});
    /// Hides the banner, shows an interstitial 0.8 s later and the big native ad 2 s after that.
    engine::Routine WaitShowAds();

private:
    void ShowFlyCoin();
    void ShowLevelText(bool show);
    void SpawnFloatingText(const std::string& text, bool red);
    void OnSkipVideo(const std::string& code);
    void OnX3Video(const std::string& code);
    /// Advances both level numbers and reports the day's level count.
    void AdvanceLevel();
    void ReloadScene();
};

}  // namespace game
