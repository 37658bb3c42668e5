/*
 * Builds the game's state as nested JSON, one function per section, with some sections supplied by
 * the other state dumps. The functions here start from the game's singletons (Level, LevelManager,
 * ManagerUI) and return null when the one they need is absent. Only objects without such an
 * instance, the popups and win stars, are searched for in the world.
 */
#include "app/GameStateDump.h"

#include "app/CrossStateDump.h"
#include "app/PopupsStateDump.h"
#include "app/ShopStateDump.h"
#include "app/TestScreensStateDump.h"
#include "app/UpdateStateDump.h"
#include "app/UpgradesStateDump.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PowerUps.h"
#include "game/run/CountDownProcessing.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/Player.h"
#include "game/run/PowerTimer.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/PopupAnimation.h"
#include "game/screens/WinStars.h"

namespace app {

namespace {

using nlohmann::json;

// Three plain numbers become the array [x, y, z]; nlohmann makes an object of a brace list only
// when each element is a pair that starts with a string.
json Vector(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

// A missing text gives null, which keeps it apart from a text that is present but empty.
json TextOf(const engine::Ref<engine::Text>& text) {
    return text ? json(text->text) : json(nullptr);
}

json LevelState() {
    game::Level* level = game::Level::instance.Get();
    if (!level) return nullptr;
    // Looked up apart from the level, so the two names can be null while the other values are
    // filled.
    game::LevelManager* manager = game::LevelManager::instance.Get();
    return {{"levelName", manager ? json(manager->currentLevelName) : json(nullptr)},
            {"mapName", manager ? json(manager->currentMapName) : json(nullptr)},
            {"stairStep", level->stairStep},
            {"currentStairCount", level->currentStairCount},
            {"stairCount", level->stairCount},
            {"isLevelStart", level->isLevelStart},
            {"isLevelEnd", level->isLevelEnd},
            {"restStepValue", level->restStepValue},
            {"duration", level->duration}};
}

// Null without a level, and also when the level has no player.
json RunnerState() {
    game::Level* level = game::Level::instance.Get();
    game::Player* player = level ? level->player.Get() : nullptr;
    if (!player) return nullptr;
    // All three stay null when the player has no animator.
    json animator = nullptr, clip = nullptr, figure = nullptr;
    if (engine::Animator* a = player->animator.Get()) {
        // The first assignment by name turns the null into an object; an animator with no
        // parameters leaves it null.
        for (const auto& parameter : a->Parameters()) animator[parameter.name] = a->GetBool(parameter.name);
        // There may be no current state, and `clip` then stays null.
        if (const auto* state = a->CurrentState()) clip = state->clip;
        // The figure the skin model draws ("plain" where it stands in for one that cannot be read).
        if (auto* model = a->Owner().GetComponentInChildren<engine::MeshRenderer>();
            model && model->mesh == engine::MeshRenderer::MeshKind::Model)
            figure = model->model ? model->model->name : engine::CharacterFigure::plainName;
    }
    return {{"worldPosition", Vector(player->GetTransform().Position())},
            {"localPosition", Vector(player->GetTransform().LocalPosition())},
            {"velocity", Vector(player->velocity)},
            {"jumpable", player->jumpable},
            {"isThrough", player->isThrough},
            {"animator", animator},
            {"clip", clip},
            {"figure", figure}};
}

json UiState(engine::World& world) {
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    if (!ui) return nullptr;
    // Starts as an array so that no popup reads as [] and not as null.
    json popups = json::array();
    for (game::PopupAnimation* popup : world.FindObjectsOfType<game::PopupAnimation>())
        popups.push_back(popup->Owner().Name());
    // Only the first one found is read. Null means that there is none, while 0 means that it is
    // there with no star lit.
    std::vector<game::WinStars*> stars = world.FindObjectsOfType<game::WinStars>();
    return {{"currentCoin", ui->currentCoin},
            {"levelCoin", ui->levelCoin},
            {"isX2Coin", ui->isX2Coin},
            {"textCoinCount", TextOf(ui->textCoinCount)},
            {"textStairCount", TextOf(ui->textStairCount)},
            {"textLevel", TextOf(ui->textLevel)},
            {"activePopups", popups},
            {"litStars", stars.empty() ? json(nullptr) : json(stars.front()->LitCount())}};
}

// Both the timer and its countdown may be missing, and either gap gives null for the whole timer.
// A countdown without a fill image still gets its entry, with only "fill" null.
json TimerState(const engine::Ref<game::PowerTimer>& timer) {
    game::CountDownProcessing* countDown = timer ? timer->countDown.Get() : nullptr;
    if (!countDown) return nullptr;
    engine::Image* fill = countDown->imgValue.Get();
    return {{"counting", countDown->IsCountingDown()},
            {"currentTime", countDown->currentTime},
            {"allTime", countDown->allTime},
            {"fill", fill ? json(fill->FillAmount()) : json(nullptr)}};
}

json PowerState() {
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    if (!ui) return nullptr;
    json power = json::object();
    // Keys come from the tags in game::powerUps, so a row added to that table appears here without
    // a change. CellsOf finds the HUD cells by the row's kind.
    for (const game::PowerUp& row : game::powerUps) power[row.tag] = TimerState(ui->CellsOf(row.kind).timer);
    return power;
}

}  // namespace

// Each section is called separately, so outside the game scene the keys are still written, with
// null for a level or runner that is not there.
json GameStateDump(engine::World& world) {
    return {{"level", LevelState()},
            {"runner", RunnerState()},
            {"ui", UiState(world)},
            {"power", PowerState()},
            {"popups", PopupsStateDump()},
            {"upgrades", UpgradesState(world)},
            {"shop", ShopStateDump(world)},
            {"update", UpdateStateDump(world)},
            {"testScreens", TestScreensStateDump(world)},
            {"cross", CrossStateDump(world)}};
}

}  // namespace app
