#pragma once

#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// A HUD button's own part of a tap: it sends the button's analytics event through the level manager
/// (such as "button_shop") and opens its popup, when it has one (activating it plays its show
/// animation). The scene binds OnHudButtonTapped beside whatever else the button does.
class HudButton : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HudButton>& type);

    /// Opened by a tap; none for a button that only reports.
    engine::Ref<engine::Object> popup;
    std::string buttonEvent;

    void OnHudButtonTapped();
};

}  // namespace game
