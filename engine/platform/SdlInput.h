#pragma once

#include <glm/glm.hpp>

#include "engine/platform/PortraitView.h"
#include "engine/platform/TouchPoints.h"

union SDL_Event;

namespace engine {

class Input;
class SdlWindow;
class World;

/// Turns SDL events into the world's input: the left mouse button, touches and the space bar hold
/// the finger, and the space bar also presses Space; Escape (and Android's back key) press Escape,
/// Home presses Home, F11 or Alt+Enter switch full screen; mouse and touch presses and releases
/// become UI pointer events. Keeps World::Screen() at the size of the portrait view within the
/// drawable, and pointer positions relative to that view.
class SdlInput {
public:
    explicit SdlInput(SdlWindow& window) : window(window) {}

    /// Handles every pending event; false once the window was asked to close.
    bool Pump(World& world);
    /// One event (public for tests that push synthetic events).
    void Handle(const SDL_Event& event, World& world);
    /// Off, presses of the mouse, touches and the space bar are dropped and the finger is left to
    /// whoever else drives it; the other keys and the window's events still count.
    void SetPlayerPresses(bool on) { playerPresses = on; }
    bool QuitRequested() const { return quit; }
    /// Where the game's view lies in the drawable, as of the last Pump.
    const ViewRect& View() const { return view; }
    /// Whether the window is minimised or hidden, as a phone app is in the background.
    bool InBackground() const { return inBackground; }

private:
    /// Window coordinates (top left origin) to pixels of the view with the origin bottom left.
    glm::vec2 ToScreen(float x, float y) const;
    /// Drawable pixels (top left origin) to pixels of the view with the origin bottom left.
    glm::vec2 InView(glm::vec2 drawablePoint) const;
    void Publish(Input& input) const;

    SdlWindow& window;
    bool playerPresses = true;
    bool quit = false;
    bool mouseHeld = false;
    bool spaceHeld = false;
    bool inBackground = false;
    TouchPoints touches;
    glm::vec2 position{0};
    ViewRect view;
};

}  // namespace engine
