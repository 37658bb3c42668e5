#pragma once

#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace channel {

/// The tabs of the SDK test screen: a click on a tab button hides every panel of GamePanel, then
/// shows the tab's own panel.
class CanvasManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CanvasManager>& type);

    std::vector<engine::Ref<engine::Object>> GamePanel;
    engine::Ref<engine::Button> LoginButton;
    engine::Ref<engine::Object> LoginPanel;
    engine::Ref<engine::Button> AdsButton;
    engine::Ref<engine::Object> AdsPanel;
    engine::Ref<engine::Button> OtherMethodsButton;
    engine::Ref<engine::Object> OtherMethodsPanel;

    void Start() override;

private:
    void ShowOnly(const engine::Ref<engine::Object>& panel);
};

}  // namespace channel
