#pragma once

#include "engine/core/Input.h"

namespace engine {

/// Implemented by a component that takes pointer presses of the UI (buttons). The event system
/// sends a press to the nearest enabled handler on the hit graphic's object or above it; the
/// release goes to the handler that took the press, and a click follows when the release lands on
/// that same handler. Called in phase 2 of the frame; handlers may create and destroy objects.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
    virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
    virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
};

}  // namespace engine
