/*
 * Runs one rating round: enabling the object clears the stars, a tap stores the rating and lights
 * the stars up to it, and submitting or closing logs an event before the popup hides. ratedStar
 * carries the choice from the tap to the submit. Both exits end in Hide, which leaves the closing
 * to a PopupAnimation on the same object.
 */
#include "game/screens/PopupRate.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/run/LevelManager.h"
#include "game/screens/PopupAnimation.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"

namespace game {

namespace {

// Falls back to "0" while there is no level manager, so the events still carry a level_name.
std::string ShownLevel() {
    return LevelManager::instance ? LevelManager::instance->currentLevelName : "0";
}

engine::Image* StarImage(const engine::Ref<engine::Button>& star) {
    return star ? star->Owner().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void PopupRate::OnEnable() {
    // Must run before the button is disabled, because OnStarTapped enables it for index 0 as well.
    OnStarTapped(0);
    if (btnOk) btnOk->SetInteractable(false);
    if (auto events = services::ZS_GameService::Events())
        events->LogEvent("rate_show", "level_name", ShownLevel());
}

void PopupRate::OnStarTapped(int index) {
    ShowRatedStar(index);
    ratedStar = index;
    if (btnOk) btnOk->SetInteractable(true);
}

void PopupRate::ShowRatedStar(int index) {
    // With index 3, buttons 0 to 2 get sprtEnable and the rest sprtDisable; a star without a
    // button or image is skipped.
    for (int i = 0; i < int(listButtons.size()); ++i)
        if (engine::Image* image = StarImage(listButtons[i]))
            image->SetSprite(i < index ? sprtEnable : sprtDisable);
}

int PopupRate::LitCount() const {
    int lit = 0;
    for (const auto& star : listButtons)
        if (engine::Image* image = StarImage(star)) lit += image->GetSprite() == sprtEnable;
    return lit;
}

void PopupRate::OnOkTapped() {
    // A rating of 4 stores the flag, while a 3 reaches only the event below.
    if (ratedStar >= MIN_RATE_OPEN_STORE) GameData::rateted(true);
    if (auto events = services::ZS_GameService::Events())
        events->LogEvent("rate_submit", "rate_star", std::to_string(ratedStar), "level_name", ShownLevel());
    Hide();
}

void PopupRate::OnCloseTapped() {
    if (auto events = services::ZS_GameService::Events())
        events->LogEvent("rate_notNow", "level_name", ShownLevel());
    Hide();
}

void PopupRate::Hide() {
    if (auto* popup = GetComponent<PopupAnimation>()) popup->OnHide();
}

void PopupRate::Reflect(engine::TypeBuilder<PopupRate>& type) {
    type.Field("btnOk", &PopupRate::btnOk)
        .Field("listButtons", &PopupRate::listButtons)
        .Field("sprtEnable", &PopupRate::sprtEnable)
        .Field("sprtDisable", &PopupRate::sprtDisable)
        .Field("ratedStar", &PopupRate::ratedStar)
        .Handler("OnOkTapped", &PopupRate::OnOkTapped)
        .Handler("OnCloseTapped", &PopupRate::OnCloseTapped)
        .Handler("OnOpenStore", &PopupRate::OnOpenStore);
    // The lambda copies star, so each handler keeps its own number: OnStarTapped3 runs
    // OnStarTapped(3).
    for (int star = 1; star <= starCount; ++star)
        type.Handler("OnStarTapped" + std::to_string(star),
                     [star](PopupRate& popup) { popup.OnStarTapped(star); });
}

}  // namespace game
