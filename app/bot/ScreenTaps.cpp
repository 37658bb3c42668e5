#include "app/bot/ScreenTaps.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/run/Level.h"
#include "game/run/Player.h"
#include "game/screens/PopupRate.h"

namespace app {

namespace {

/// Idle: the start hint, which waits while the player still spends coins on the start screen.
enum class When { Always, LevelWon, LevelLost, Idle };

struct Want {
    const char* handler;
    /// Seconds a player takes to react once the button shows.
    double delay;
    When when;
};

// In order of precedence: what covers the screen first.
constexpr std::array<Want, 7> wants{{
    // The consent popup: tick the box, then confirm; the rating popup: five stars, then submit.
    {"OnAcceptTapped", 0.5, When::Always},
    {"OnStarTapped5", 1.0, When::Always},
    {"OnOkTapped", 0.3, When::Always},
    {"OnClaimTapped", 0.8, When::Always},
    {"OnNextLevelTapped", 1.5, When::LevelWon},
    {"OnReplay", 1.0, When::LevelLost},
    {"DisableHighlight", 0.5, When::Idle},
}};
/// A button just tapped is left alone this long, while the screen it opened settles.
constexpr double tapCooldown = 1.0;

bool LevelEnded(bool won) {
    game::Level* level = game::Level::instance.Get();
    if (!level || !level->isLevelEnd) return false;
    // A lost level turned the runner's collider into a trigger volume.
    auto* body = level->player ? level->player->Owner().GetComponent<engine::Collider>() : nullptr;
    bool lost = body && body->IsTrigger();
    return won != lost;
}

bool Ready(const std::vector<engine::Button*>& buttons, const Want& want, bool ratingOpen, bool spending) {
    if (want.when == When::Idle && spending) return false;
    // The rating popup over the win screen is answered before the player moves on.
    if (want.when == When::LevelWon && (!LevelEnded(true) || ratingOpen)) return false;
    if (want.when == When::LevelLost && !LevelEnded(false)) return false;
    for (engine::Button* button : buttons)
        if (button->Enabled() && button->Interactable() && button->RunsHandler(want.handler)) return true;
    return false;
}

}  // namespace

std::optional<std::string> ScreenTaps::Next(engine::World& world, bool holdStart) {
    double now = world.GetTime().unscaledTime;
    std::vector<engine::Button*> buttons = world.FindObjectsOfType<engine::Button>();
    const bool ratingOpen = !world.FindObjectsOfType<game::PopupRate>().empty();
    std::optional<std::string> tap;
    for (const Want& want : wants) {
        auto tapped = tappedAt.find(want.handler);
        if (!Ready(buttons, want, ratingOpen, holdStart) ||
            (tapped != tappedAt.end() && now < tapped->second + tapCooldown)) {
            readySince.erase(want.handler);
            continue;
        }
        double since = readySince.try_emplace(want.handler, now).first->second;
        if (!tap && now >= since + want.delay) tap = want.handler;
    }
    if (tap) {
        tappedAt[*tap] = now;
        readySince.erase(*tap);
    }
    return tap;
}

}  // namespace app
