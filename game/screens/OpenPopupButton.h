#pragma once

#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// A HUD button that opens a popup (activating it plays its show animation) and sends its button
/// event through the level manager, such as "button_shop".
class OpenPopupButton : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OpenPopupButton>& type);

    engine::Ref<engine::Object> popup;
    std::string buttonEvent;

    void OnOpenTapped();
};

}  // namespace game
