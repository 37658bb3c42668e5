#include "engine/ui/Button.h"

namespace engine {

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) pressed = false;
}

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerDown(const PointerEvent&) { pressed = interactable; }

void Button::OnPointerUp(const PointerEvent&) { pressed = false; }

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnDisable() { pressed = false; }

}  // namespace engine
