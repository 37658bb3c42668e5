/*
 * Drives the upgrade cells from two stored values, the coin balance and a tap count per power-up.
 * Update picks the badges from the balance each frame, and a tap makes the same comparison again
 * to choose between coins and video. Captions change only through UpdateText, so code that sets a
 * grade elsewhere has to call it. Reflect derives the scene names from the powerUps rows, which
 * lets a new row get its caption and taps without a change here.
 */
#include "game/progress/NewUpgradeManager.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/progress/UpgradeVideo.h"
#include "game/run/LevelManager.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/UpgradeStep.h"

namespace game {

int NewUpgradeManager::Grade(PowerUpKind kind) {
    return engine::Prefs::GetInt(PowerUpOf(kind).gradeKey, 0);
}

void NewUpgradeManager::Grade(PowerUpKind kind, int value) {
    engine::Prefs::SetInt(PowerUpOf(kind).gradeKey, value);
}

int NewUpgradeManager::magnetGrade() {
    return Grade(PowerUpKind::magnet);
}
void NewUpgradeManager::magnetGrade(int value) {
    Grade(PowerUpKind::magnet, value);
}
int NewUpgradeManager::x2Grade() {
    return Grade(PowerUpKind::x2);
}
void NewUpgradeManager::x2Grade(int value) {
    Grade(PowerUpKind::x2, value);
}
int NewUpgradeManager::throughGrade() {
    return Grade(PowerUpKind::through);
}
void NewUpgradeManager::throughGrade(int value) {
    Grade(PowerUpKind::through, value);
}

void NewUpgradeManager::Start() {
    // No upgrades on the first two levels.
    if (LevelManager* manager = LevelManager::instance.Get()) {
        std::optional<int> shown = manager->CurrentLevelNumber();
        // With no level number the panel stays as the scene set it. Hiding it also stops the badge
        // work in Update.
        if (shown && *shown <= 2) SetActive(gradePanel, false);
    }
    UpdateText();
}

void NewUpgradeManager::Update() {
    // Skips the balance read from the store while the panel is unset or hidden, itself or through
    // a parent.
    if (!gradePanel || !gradePanel->ActiveInHierarchy()) return;
    bool shortOfCoins = ShowAdsBtn();
    for (const auto& tip : adsTips) SetActive(tip, shortOfCoins);
    for (const auto& tip : costTips) SetActive(tip, !shortOfCoins);
}

void NewUpgradeManager::Upgrade(PowerUpKind kind) {
    // The coins, the longer duration and the grade are saved together.
    engine::Prefs::Transaction step;
    // Decided from the balance at the tap, before anything is spent: 300 coins go to ManagerUI,
    // 299 go to the video.
    if (!ShowAdsBtn()) {
        if (ManagerUI* ui = ManagerUI::instance.Get()) ui->OnUpgrade(kind);
    } else {
        AdsUpgrade(kind);
    }
    // The tap counts, whether or not a video grants the step.
    Grade(kind, Grade(kind) + 1);
    StartRoutine(ShowEffect());
    UpdateText();
}

void NewUpgradeManager::AdsUpgrade(PowerUpKind kind) {
    // Both step sizes are handed over because the row's throughStep selects between them: 0.1 for
    // through and 0.2 for the others by default. They are read when the callback runs, and it
    // holds this component by plain pointer. Tapped directly through AdsUpgrade<cell>, this path
    // leaves the grade as it is.
    ShowUpgradeVideo(*this, kind,
                     [this, kind] { TakeUpgradeStep(kind, secondUpgradeStep, secondUpgradeStep_through); });
}

void NewUpgradeManager::UpdateText() {
    for (const PowerUp& power : powerUps)
        if (engine::Text* tip = gradeTips[static_cast<std::size_t>(power.kind)].Get())
            tip->text = "LV." + std::to_string(Grade(power.kind) + 1);
}

engine::Routine NewUpgradeManager::ShowEffect() {
    SetActive(effects, true);
    // Suspends only this routine, so the captions are repainted without waiting for the flash to
    // end.
    co_await engine::WaitForSeconds{effectSeconds};
    SetActive(effects, false);
}

bool NewUpgradeManager::ShowAdsBtn() const {
    // Strictly less, so a balance of exactly upgradePrice still counts as enough.
    return GameData::coin() < upgradePrice;
}

void NewUpgradeManager::Reflect(engine::TypeBuilder<NewUpgradeManager>& type) {
    type.Field("gradePanel", &NewUpgradeManager::gradePanel)
        .Field("adsTips", &NewUpgradeManager::adsTips)
        .Field("costTips", &NewUpgradeManager::costTips)
        .Field("effects", &NewUpgradeManager::effects);
    // The caption and the two taps of each power-up, under the names of its row.
    for (const PowerUp& power : powerUps) {
        auto index = static_cast<std::size_t>(power.kind);
        // An array element has no member pointer to give to Field, so each caption is a getter and
        // setter pair. The index is captured by value because the callbacks outlive the loop.
        type.Property(
            std::string(power.tag) + "GradeTips",
            [index](const NewUpgradeManager& m) { return m.gradeTips[index]; },
            [index](NewUpgradeManager& m, engine::Ref<engine::Text> tip) {
                m.gradeTips[index] = std::move(tip);
            });
        // The cell "Magnet" yields the handlers "UpgradeMagnet" and "AdsUpgradeMagnet"; renaming a
        // cell breaks scenes that use the old names.
        type.Handler(std::string("Upgrade") + power.cell,
                     [kind = power.kind](NewUpgradeManager& m) { m.Upgrade(kind); });
        type.Handler(std::string("AdsUpgrade") + power.cell,
                     [kind = power.kind](NewUpgradeManager& m) { m.AdsUpgrade(kind); });
    }
    type.Field("secondUpgradeStep", &NewUpgradeManager::secondUpgradeStep)
        .Field("secondUpgradeStep_through", &NewUpgradeManager::secondUpgradeStep_through);
}

}  // namespace game
