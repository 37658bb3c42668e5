#pragma once

#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

enum class PowerUpKind;

/// A plain upgrade panel: a coin button (whatever step the scene binds to it) that is interactable
/// while the balance pays a step, an arrow pointing at it while it is, and video offers while it is
/// not: one of the three alternative video buttons, drawn at random and kept, and the video offer
/// that a click of the coin button shows when none of them is up.
class UpgradeManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UpgradeManager>& type);

    /// What the panel compares the stored balance with.
    static constexpr int upgradePrice = 300;

    engine::Ref<engine::Button> buttons;
    engine::Ref<engine::Object> greenArrow;
    engine::Ref<engine::Object> adsButton;
    /// At least three; one of the first three is drawn.
    std::vector<engine::Ref<engine::Object>> adButtons;
    engine::Ref<engine::Object> upgradePanel;
    float secondUpgradeStep = 0.2f;
    float secondUpgradeStep_through = 0.1f;

    /// Adds ShowAdsBtn to the clicks of `buttons`.
    void Awake() override;
    void Update() override;

    /// The video step of a power-up (AdsUpgradeMagnet, ... in a scene).
    void AdsUpgrade(PowerUpKind kind);
    /// Logs that it runs and whether no alternative video button is up, and shows the video offer
    /// exactly then.
    void ShowAdsBtn();
    /// None of adButtons is active in the hierarchy.
    bool NoAdsBtnShow() const;
    /// `buttons` is interactable or the video offer is up.
    bool ShowGreenArrow() const;
    /// The stored balance pays a step.
    bool CanUpgrade() const;
};

}  // namespace game
