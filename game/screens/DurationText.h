#pragma once

#include <string>

namespace game {

/// A power-up duration as the HUD shows it: one decimal and "s" ("5.0s", "5.2s"). The float is first
/// taken to seven significant digits, then rounded to one decimal with halves away from zero, so
/// 2.05 shows as "2.1s" and 0.25 as "0.3s".
std::string DurationText(float seconds);

}  // namespace game
