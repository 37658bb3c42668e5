#pragma once

#include <glm/glm.hpp>
#include <map>

union SDL_Event;

namespace engine {

class Input;
class SdlWindow;
class World;

/// Turns SDL events into the world's input: the left mouse button, touches and the space bar hold
/// the finger; Escape (and Android's back key) press Escape, Home presses Home; mouse and touch
/// presses and releases become UI pointer events. Keeps World::Screen() at the drawable size.
class SdlInput {
public:
    explicit SdlInput(SdlWindow& window) : window(window) {}

    /// Handles every pending event; false once the window was asked to close.
    bool Pump(World& world);
    /// One event (public for tests that push synthetic events).
    void Handle(const SDL_Event& event, World& world);
    bool QuitRequested() const { return quit; }

private:
    /// Window coordinates (top left origin) to drawable pixels with the origin bottom left.
    glm::vec2 ToScreen(float x, float y) const;
    void Publish(Input& input) const;

    SdlWindow& window;
    bool quit = false;
    bool mouseHeld = false;
    bool spaceHeld = false;
    std::map<long long, glm::vec2> fingers;
    glm::vec2 position{0};
};

}  // namespace engine
