/*
 * Translates SDL events into the world's input, merging mouse, space bar and touches into one
 * pointer. Pump sets the view and screen size, then feeds each queued event to Handle, which maps
 * positions into the view, updates the held flags and publishes the combined state. The quit and
 * background flags outlast a pump, so the caller can act on them between frames.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

namespace {
// The mouse, touches and the space bar: what presses and moves the one finger the game reads.
bool HoldsTheFinger(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Other keys, such as Escape, still get through when player presses are turned off.
            return event.key.keysym.sym == SDLK_SPACE;
        default:
            return false;
    }
}
}  // namespace

// Mouse positions come in window units, which differ from drawable pixels on high-density
// displays. With a 400x800 window and an 800x1600 drawable the ratio is 2, so (100, 50) becomes
// (200, 100) and then (200, 1500) once y is flipped. A window of zero size uses a ratio of 1 to
// avoid dividing by zero.
glm::vec2 SdlInput::ToScreen(float x, float y) const {
    glm::vec2 windowSize = window.WindowSize();
    glm::vec2 drawable = window.DrawableSize();
    glm::vec2 ratio = windowSize.x > 0 && windowSize.y > 0 ? drawable / windowSize : glm::vec2(1);
    return InView({x * ratio.x, y * ratio.y});
}

glm::vec2 SdlInput::InView(glm::vec2 drawablePoint) const {
    return PointInView(view, window.DrawableSize(), drawablePoint);
}

void SdlInput::Publish(Input& input) const {
    // The pointer is down while at least one source holds it: letting go of the mouse with the
    // space bar still pressed does not release it.
    input.SetPointer(mouseHeld || spaceHeld || touches.AnyDown(), position);
}

bool SdlInput::Pump(World& world) {
    // The window's size is brought up to date first, so that this pump's presses map into it.
    SDL_PumpEvents();
    view = PortraitView(window.DrawableSize());
    world.Screen().width = view.size.x;
    world.Screen().height = view.size.y;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, world);
    // Nothing here resets `quit`, so once closing was asked each later pump returns false too.
    return !quit;
}

void SdlInput::Handle(const SDL_Event& event, World& world) {
    // Dropped before any state changes, so `position` and the held flags do not follow a stray
    // event either.
    if (!playerPresses && HoldsTheFinger(event)) return;
    Input& input = world.Input();
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them are ignored.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            mouseHeld = down;
            position = ToScreen(float(event.button.x), float(event.button.y));
            // When a click starts and ends within one pump, `mouseHeld` is already false again at
            // its end; the two pointer events still record the click.
            input.AddPointerEvent({down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, position, 0});
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                position = ToScreen(float(event.motion.x), float(event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are 0..1 of the window, top left origin.
            glm::vec2 drawable = window.DrawableSize();
            // Scaling by the drawable size already gives pixels, so the window ratio used for the
            // mouse is not applied here.
            glm::vec2 at = InView({event.tfinger.x * drawable.x, event.tfinger.y * drawable.y});
            auto phase = event.type == SDL_FINGERDOWN ? TouchPoints::Phase::Down
                         : event.type == SDL_FINGERUP ? TouchPoints::Phase::Up
                                                      : TouchPoints::Phase::Move;
            touches.Touch(phase, event.tfinger.fingerId, at, input);
            // The shared position follows whichever finger reported last, including one that was
            // just lifted.
            position = at;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = event.type == SDL_KEYDOWN;
            SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_SPACE) spaceHeld = down;
            // Key repeats while a key is held do not count as new presses; otherwise holding F11
            // would keep toggling fullscreen.
            if (down && !event.key.repeat) {
                if (key == SDLK_SPACE) input.PressKey(KeyCode::Space);
                if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.PressKey(KeyCode::Escape);
                if (key == SDLK_HOME || key == SDLK_AC_HOME) input.PressKey(KeyCode::Home);
                if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))
                    window.ToggleFullscreen();
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A release outside the window never arrives; let go of everything.
                    mouseHeld = spaceHeld = false;
                    // The flags and touches are emptied together, so the publish at the end of
                    // this call reports the pointer as up.
                    touches.Clear();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Losing focus alone does not count as background: a window that is still
                    // visible keeps running.
                    inBackground = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    inBackground = false;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    // Skipped in scripted runs, where publishing these idle flags on an unrelated event, such as a
    // focus change, would overwrite the pointer state the script has set.
    if (playerPresses) Publish(input);
}

}  // namespace engine
