#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/ui/HandlerCall.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// A clickable UI object. It takes the presses of the graphics on its object and below it (its own
/// image, a child's icon or text); a press and a release on it click it when it is interactable.
/// Subclasses may extend the pointer hooks (a pressed scale, a sound) and call these.
class Button : public Component, public PointerHandler {
public:
    /// Called on each click, in the order given, before the listeners; set in scene files.
    std::vector<HandlerCall> onClickHandlers;
    /// Called on each click, in the order added.
    Listeners<> onClick;

    bool Interactable() const { return interactable; }
    /// Not interactable: presses are still taken (nothing beneath receives them) but do nothing.
    void SetInteractable(bool value);
    /// Between a press on the button and its release.
    bool Pressed() const { return pressed; }

    /// A scripted tap: the click listeners run if the button is active, enabled and interactable.
    /// Returns whether they ran.
    bool Click();
    /// One of onClickHandlers names `handler` (scenario files find buttons by their handler).
    bool RunsHandler(std::string_view handler) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    bool interactable = true;
    bool pressed = false;
};

}  // namespace engine
