#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/ui/HandlerCall.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// A clickable UI object. It takes the presses of the graphics on its object and below it (its own
/// image, a child's icon or text); a press and a release on it click it when it is interactable.
/// Subclasses may extend the pointer hooks (a pressed scale, a sound) and call these.
///
/// Its graphics (its own image, its icon and label below it) show its state: each is drawn with its
/// colour times StateTint (see ButtonTint).
class Button : public Component, public PointerHandler {
public:
    static void Reflect(TypeBuilder<Button>& type);

    /// The tint while held down: shaded.
    glm::vec4 pressedColor{0.8f, 0.8f, 0.8f, 1};
    /// The tint while not interactable: greyed and faded, so that it reads as unavailable.
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Called on each click, in the order given, before the listeners; set in scene files.
    std::vector<HandlerCall> onClickHandlers;
    /// Called on each click, in the order added.
    Listeners<> onClick;

    bool Interactable() const { return interactable; }
    /// Not interactable: presses are still taken (nothing beneath receives them) but do nothing.
    void SetInteractable(bool value);
    /// Between a press on the button and its release.
    bool Pressed() const { return pressed; }
    /// What its graphics' colours are multiplied by now: disabledColor when not interactable,
    /// pressedColor while held, else white.
    glm::vec4 StateTint() const;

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

class Graphic;

/// The tint `graphic` is drawn with for the button it belongs to: the StateTint of the nearest
/// button on its object or above it, if that button is enabled; else white.
glm::vec4 ButtonTint(const Graphic& graphic);

}  // namespace engine
