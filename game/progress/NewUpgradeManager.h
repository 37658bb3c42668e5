#pragma once

#include <array>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/PowerUps.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

/// The grade panel of the start screen: one cell per power-up with its grade ("LV.1" on a fresh
/// store), a price badge while the balance pays a step and a video badge while it does not. A tap on
/// a cell buys one step with coins (through ManagerUI) or, short of coins, asks for a video; either
/// way the grade goes up by one. Hidden on the first two shown levels.
class NewUpgradeManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NewUpgradeManager>& type);

    /// What the panel compares the stored balance with (the spending goes through ManagerUI).
    static constexpr int upgradePrice = 300;
    /// Seconds the tap flash stays.
    static constexpr double effectSeconds = 0.46;

    /// The upgrade taps of a power-up, stored under its row's gradeKey; only shown, never used to
    /// compute a duration.
    static int Grade(PowerUpKind kind);
    static void Grade(PowerUpKind kind, int value);
    static int magnetGrade();
    static void magnetGrade(int value);
    static int x2Grade();
    static void x2Grade(int value);
    static int throughGrade();
    static void throughGrade(int value);

    engine::Ref<engine::Object> gradePanel;
    /// Video badges on the upgrade buttons.
    std::vector<engine::Ref<engine::Object>> adsTips;
    /// Price badges on the upgrade buttons.
    std::vector<engine::Ref<engine::Object>> costTips;
    /// The flash shown after a tap.
    engine::Ref<engine::Object> effects;
    /// By PowerUpKind; a scene sets them as <tag>GradeTips (magnetGradeTips, ...).
    std::array<engine::Ref<engine::Text>, powerUpCount> gradeTips;
    float secondUpgradeStep = 0.2f;
    float secondUpgradeStep_through = 0.1f;

    void Start() override;
    void Update() override;

    /// The tap on a power-up's cell (UpgradeMagnet, UpgradeX2, UpgradeThrough in a scene).
    void Upgrade(PowerUpKind kind);
    /// The video path of one step (AdsUpgradeMagnet, ...): a granted video adds the step.
    void AdsUpgrade(PowerUpKind kind);
    /// Each caption shows "LV." and its grade + 1.
    void UpdateText();
    /// Shows the flash, waits effectSeconds and hides it.
    engine::Routine ShowEffect();
    /// The stored balance does not pay a step.
    bool ShowAdsBtn() const;
};

}  // namespace game
