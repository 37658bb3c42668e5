#pragma once

namespace engine {
class Reflection;
}  // namespace engine

namespace game {

/// Registers the screens' components (HUD, popups, effects, sound, splash, daily reward) with their
/// fields and the tap handlers that scene buttons bind by name. Call it after the engine's own types
/// (World does those on construction), so that the button types inherit the button's fields.
void RegisterScreensTypes(engine::Reflection& types);

}  // namespace game
