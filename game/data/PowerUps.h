#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/Keyname.h"

namespace game {

/// The power-ups a run can pick up, in the order of their rows below.
enum class PowerUpKind { magnet, x2, through };

/// Everything the game knows of one power-up. A new power-up is a new kind and row here, what it
/// does while it runs (Player::SetPowerUpRunning), and its assets: the icon, the pick-up's material,
/// its cells in the game scene and its places on the maps.
struct PowerUp {
    PowerUpKind kind;
    /// The pick-up's tag in a level; also the power-up's name in the state dump and in the game
    /// scene's cells "HUD/Timers/Timer_<tag>" and "HUD/PopupUpgrades/Content/Upgrade_<tag>", and the
    /// name of its grade caption, <tag>GradeTips.
    const char* tag;
    /// Where its duration in seconds is stored, and the duration of a fresh store.
    const char* durationKey;
    float defaultDuration;
    /// The name ManagerUI's scene fields and upgrade tap carry for it: powerTimer<cell>,
    /// textCurrentDuration<cell>, textPrice<cell>, OnUpgrade<cell>; also the upgrade panels' taps,
    /// Upgrade<cell> and AdsUpgrade<cell>.
    const char* cell;
    /// An upgrade adds secondUpgradeStep_through instead of secondUpgradeStep.
    bool throughStep;
    /// The sprite of its timer and its upgrade card.
    const char* icon;
    /// The material of its pick-up in a level.
    const char* material;
    /// Where the count of its upgrade taps is stored (NewUpgradeManager's grade, default 0).
    const char* gradeKey;
};

inline constexpr std::array<PowerUp, 3> powerUps{{
    {PowerUpKind::magnet, "magnet", Keyname::keyMagnetDuration, 5.0f, "Magnet", false, "Sprites/icon_magnet",
     "PowerMagnet", "magnetGrade"},
    {PowerUpKind::x2, "x2", Keyname::keyX2Duration, 5.0f, "X2", false, "Sprites/icon_x2", "PowerX2",
     "x2Grade"},
    {PowerUpKind::through, "through", Keyname::keyThroughDuration, 2.0f, "Through", true,
     "Sprites/icon_through", "PowerThrough", "throughGrade"},
}};

inline constexpr std::size_t powerUpCount = powerUps.size();

constexpr const PowerUp& PowerUpOf(PowerUpKind kind) {
    return powerUps[static_cast<std::size_t>(kind)];
}

/// The power-up whose pick-ups carry `tag`; null for any other tag.
constexpr const PowerUp* FindPowerUp(std::string_view tag) {
    for (const PowerUp& power : powerUps)
        if (tag == power.tag) return &power;
    return nullptr;
}

constexpr bool PowerUpsInKindOrder() {
    for (std::size_t i = 0; i < powerUpCount; ++i)
        if (static_cast<std::size_t>(powerUps[i].kind) != i) return false;
    return true;
}
static_assert(PowerUpsInKindOrder(), "powerUps holds one row per PowerUpKind, in its order");

}  // namespace game
