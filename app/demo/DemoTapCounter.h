#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace app {

/// The demo scene's button: counts the clicks it receives in the saved values under "demoTaps".
class DemoTapCounter : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace app
