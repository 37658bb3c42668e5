#include "app/bot/UpgradeSpending.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/progress/NewUpgradeManager.h"

namespace app {

namespace {

/// Seconds a player takes to pick the next cell once a step is due.
constexpr double stepDelay = 0.6;

std::string Handler(const game::PowerUp& power) {
    return std::string("Upgrade") + power.cell;
}

/// The power-up of the next step: the lowest grade below the target, the first in the table on a tie.
const game::PowerUp* NextPowerUp() {
    const game::PowerUp* lowest = nullptr;
    for (const game::PowerUp& power : game::powerUps) {
        int grade = game::NewUpgradeManager::Grade(power.kind);
        if (grade < UpgradeSpending::targetGrade &&
            (!lowest || grade < game::NewUpgradeManager::Grade(lowest->kind)))
            lowest = &power;
    }
    return lowest;
}

/// The cell's button can be tapped and nothing covers it (a popup over the start screen).
bool Reachable(engine::World& world, const std::string& handler) {
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
        if (button->Enabled() && button->Interactable() && button->RunsHandler(handler) &&
            world.EventSystem().Uncovered(button->GetTransform()))
            return true;
    }
    return false;
}

}  // namespace

bool UpgradeSpending::Pending(engine::World& world) const {
    auto* panel = world.FindObjectOfType<game::NewUpgradeManager>();
    if (!panel || !panel->gradePanel || !panel->gradePanel->ActiveInHierarchy()) return false;
    // The balance first: one read of the store against one or two for each power-up.
    return game::GameData::coin() >= game::NewUpgradeManager::upgradePrice && NextPowerUp();
}

std::optional<std::string> UpgradeSpending::Next(engine::World& world) {
    const game::PowerUp* power = Pending(world) ? NextPowerUp() : nullptr;
    if (!power || !Reachable(world, Handler(*power))) {
        dueSince = -1;
        return std::nullopt;
    }
    double now = world.GetTime().unscaledTime;
    if (dueSince < 0) dueSince = now;
    if (now < dueSince + stepDelay) return std::nullopt;
    dueSince = -1;
    return Handler(*power);
}

}  // namespace app
