/*
 * Gathers the upgrade state from the power-up grades and durations, the HUD's duration texts and
 * the two upgrade panels. The maps per power-up share the power-up's tag as key, so their values
 * can be matched. Missing texts and panels read null, while missing objects behind a shown flag
 * read false.
 */
#include "app/UpgradesStateDump.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/progress/NewUpgradeManager.h"
#include "game/progress/UpgradeManager.h"
#include "game/screens/ManagerUI.h"

namespace app {

namespace {

using nlohmann::json;

// An empty reference counts as not shown.
bool Shown(const engine::Ref<engine::Object>& object) {
    return object && object->ActiveInHierarchy();
}

// Empty slots get a false of their own, so position 2 in the output is slot 2 of the list.
json ShownEach(const std::vector<engine::Ref<engine::Object>>& objects) {
    json shown = json::array();
    for (const auto& object : objects) shown.push_back(Shown(object));
    return shown;
}

json GradePanel(engine::World& world) {
    auto* panel = world.FindObjectOfType<game::NewUpgradeManager>(true);
    if (!panel) return nullptr;
    json tips = json::object();
    for (const game::PowerUp& power : game::powerUps) {
        // The numeric value of the kind is the index, so the panel's tips must have a slot for
        // each listed kind, in the order of those values.
        const auto& tip = panel->gradeTips[static_cast<std::size_t>(power.kind)];
        // Null means there is no text object; an empty string means it is there but blank.
        tips[power.tag] = tip ? json(tip->text) : json(nullptr);
    }
    return {{"active", Shown(panel->gradePanel)},
            {"gradeTips", tips},
            {"adsTips", ShownEach(panel->adsTips)},
            {"costTips", ShownEach(panel->costTips)},
            {"effects", Shown(panel->effects)}};
}

json UpgradePanel(engine::World& world) {
    auto* panel = world.FindObjectOfType<game::UpgradeManager>(true);
    if (!panel) return nullptr;
    return {{"active", Shown(panel->upgradePanel)},
            {"buttonsInteractable", panel->buttons ? json(panel->buttons->Interactable()) : json(nullptr)},
            {"greenArrow", Shown(panel->greenArrow)},
            {"adsButton", Shown(panel->adsButton)},
            {"adButtons", ShownEach(panel->adButtons)}};
}

}  // namespace

json UpgradesState(engine::World& world) {
    json grades = json::object(), durations = json::object(), durationTexts = json::object();
    // Without a HUD each duration text is null, while grades and durations are still filled in, as
    // they are read without it.
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    for (const game::PowerUp& power : game::powerUps) {
        grades[power.tag] = game::NewUpgradeManager::Grade(power.kind);
        durations[power.tag] = game::GameData::powerUpDuration(power.kind);
        const auto* text = ui ? ui->CellsOf(power.kind).durationText.Get() : nullptr;
        durationTexts[power.tag] = text ? json(text->text) : json(nullptr);
    }
    return {{"grades", grades},
            {"durations", durations},
            {"durationTexts", durationTexts},
            {"gradePanel", GradePanel(world)},
            {"upgradePanel", UpgradePanel(world)}};
}

}  // namespace app
