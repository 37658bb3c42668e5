/*
 * Turns pointer clicks and scripted taps into handler calls, and derives a tint from two flags,
 * `interactable` and `pressed`. Both kinds of click go through Click, which tests the state, runs
 * the configured handlers and then the listeners. ButtonTint looks up from a graphic to its
 * button, so a change of state needs no message to the graphics.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) pressed = false;
}

glm::vec4 Button::StateTint() const {
    if (!interactable) return disabledColor;
    return pressed ? pressedColor : glm::vec4(1);
}

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // A copy: a handler may change the button.
    std::vector<HandlerCall> calls = onClickHandlers;
    // A failed call is logged and the rest still run, so Click returns true even then.
    for (const HandlerCall& call : calls)
        if (!call.target || !GetWorld().Types().CallHandler(*call.target, call.handler))
            Log::Error("{}: no click handler \"{}\" on its target", Owner().Name(), call.handler);
    onClick.Invoke();
    return true;
}

bool Button::RunsHandler(std::string_view handler) const {
    return std::any_of(onClickHandlers.begin(), onClickHandlers.end(),
                       [handler](const HandlerCall& call) { return call.handler == handler; });
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = interactable;
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnDisable() {
    // EventSystem sends no release to a disabled handler, so without this a button disabled while
    // held would come back drawn as pressed.
    pressed = false;
}

glm::vec4 ButtonTint(const Graphic& graphic) {
    // The nearest button alone decides: if it is disabled the tint is white, whatever buttons lie
    // above.
    const Button* button = graphic.Owner().GetComponentInParent<Button>();
    return button && button->Enabled() ? button->StateTint() : glm::vec4(1);
}

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Property("interactable", &Button::Interactable, &Button::SetInteractable)
        .Field("onClickHandlers", &Button::onClickHandlers)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor);
}

}  // namespace engine
