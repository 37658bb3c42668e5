#pragma once

#include <glm/glm.hpp>
#include <set>
#include <vector>

namespace engine {

/// Key codes the game asks for.
enum class KeyCode { Escape = 27, Space = 32, Home = 278 };

/// A pointer press or release in screen pixels (origin bottom left), for the UI event system.
struct PointerEvent {
    enum class Kind { Down, Up };
    Kind kind;
    glm::vec2 position;
    int pointerId = 0;
};

/// Input as sampled at the start of the frame. A backend (desktop window, scenario runner) writes
/// the `next*` fields; the world moves them into the frame's view.
class Input {
public:
    bool PointerHeld() const { return pointerHeld; }
    glm::vec2 PointerPosition() const { return pointerPosition; }
    bool KeyDown(KeyCode key) const { return keysDown.count(static_cast<int>(key)) != 0; }
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents; }

    /// Backend side.
    void SetPointer(bool held, glm::vec2 position) {
        nextPointerHeld = held;
        nextPointerPosition = position;
    }
    void PressKey(KeyCode key) { nextKeysDown.insert(static_cast<int>(key)); }
    void AddPointerEvent(PointerEvent event) { nextPointerEvents.push_back(event); }

    /// Called by the world in phase 2.
    void Sample() {
        pointerHeld = nextPointerHeld;
        pointerPosition = nextPointerPosition;
        keysDown = std::move(nextKeysDown);
        nextKeysDown.clear();
        pointerEvents = std::move(nextPointerEvents);
        nextPointerEvents.clear();
    }

private:
    bool pointerHeld = false;
    glm::vec2 pointerPosition{0};
    std::set<int> keysDown;
    std::vector<PointerEvent> pointerEvents;
    bool nextPointerHeld = false;
    glm::vec2 nextPointerPosition{0};
    std::set<int> nextKeysDown;
    std::vector<PointerEvent> nextPointerEvents;
};

}  // namespace engine
