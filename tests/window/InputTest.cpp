/*
 * Feeds hand-built SDL events to the desktop window's event handler and checks what the world's
 * input, the window state and a canvas button make of them. A test sends events, steps the world
 * one frame, then reads the input; background and full-screen state are read straight after an
 * event, with no frame between. Window pixels count down from the top left, while the game's
 * positions count up from the bottom left of its portrait view. Two plain tests at the end check
 * the view calculation and the size parser without a window.
 */
#include <SDL.h>

#include "WindowScene.h"
#include "app/PlayCommand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class DesktopInput : public testing_support::WindowScene {
protected:
    // Events go directly to the handler instead of through SDL's queue, so a test decides exactly
    // which events fall between two frames.
    void Send(const SDL_Event& event) { desktop->Events().Handle(event, world); }
    void Mouse(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    // Sets no modifier and no repeat flag; tests that need either build their own event.
    void Key(bool down, SDL_Keycode key) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        Send(e);
    }
    // Takes x and y as fractions of the window, from 0 to 1, as SDL reports touches, unlike the
    // pixels of Mouse. The id pairs a release with its press.
    void Finger(bool down, float x, float y, SDL_FingerID id) {
        SDL_Event e{};
        e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void Step() { world.Frame(1.0 / 60); }
};

// The mouse, the space bar and touches all hold the one finger the game reads; it is let go only
// when the last of them is released.
TEST_F(DesktopInput, MouseSpaceAndTouchesHoldTheFinger) {
    Mouse(true, 10, 20);
    Step();
    EXPECT_TRUE(world.Input().PointerHeld());
    Key(true, SDLK_SPACE);
    // The space bar went down before the mouse lets go, so the holds overlap and the finger is
    // never free in between. The touch takes over from the space bar in the same way below.
    Mouse(false, 10, 20);
    Step();
    EXPECT_TRUE(world.Input().PointerHeld()) << "space still holds";
    Finger(true, 0.5f, 0.5f, 7);
    Key(false, SDLK_SPACE);
    Step();
    EXPECT_TRUE(world.Input().PointerHeld()) << "the touch still holds";
    Finger(false, 0.5f, 0.5f, 7);
    Step();
    EXPECT_FALSE(world.Input().PointerHeld());
}

TEST_F(DesktopInput, PressesArriveInScreenPixelsFromTheBottomLeft) {
    // Press and release fall within one frame, and both must survive in order; keeping just the
    // final state would lose a quick click.
    Mouse(true, 30, 40);
    Mouse(false, 30, 40);
    // SDL's mouse copy of a touch is ignored: the finger events carry it.
    Mouse(true, 90, 90, SDL_TOUCH_MOUSEID);
    Step();
    const auto& events = world.Input().PointerEvents();
    // Stops the test here on a wrong count, since the checks below index into the list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, engine::PointerEvent::Kind::Down);
    // The y axis is flipped: 40 pixels below the top edge becomes height - 40 above the bottom.
    EXPECT_EQ(events[0].position, glm::vec2(30, height - 40));
    EXPECT_EQ(events[1].kind, engine::PointerEvent::Kind::Up);
    EXPECT_EQ(world.Screen().width, width);
    EXPECT_EQ(world.Screen().height, height);
}

TEST_F(DesktopInput, EscapeAndBackPressEscapeHomePressesHomeAndSpacePressesSpace) {
    struct Case {
        SDL_Keycode key;
        engine::KeyCode expected;
    };
    for (Case c : {Case{SDLK_ESCAPE, engine::KeyCode::Escape}, Case{SDLK_AC_BACK, engine::KeyCode::Escape},
                   Case{SDLK_HOME, engine::KeyCode::Home}, Case{SDLK_SPACE, engine::KeyCode::Space}}) {
        Key(true, c.key);
        Step();
        EXPECT_TRUE(world.Input().KeyDown(c.expected)) << SDL_GetKeyName(c.key);
        // SDL marks the key-downs it generates for a held key with a non-zero repeat; this one
        // stands for the key still being down from the press above.
        SDL_Event repeat{};
        repeat.type = SDL_KEYDOWN;
        repeat.key.keysym.sym = c.key;
        repeat.key.repeat = 1;
        Send(repeat);
        Step();
        EXPECT_FALSE(world.Input().KeyDown(c.expected))
            << "a key press lasts one frame; a held key's repeats press nothing";
        // Released so that the next case starts with no key held, which matters as two of the keys
        // map to Escape.
        Key(false, c.key);
        Step();
    }
}

TEST_F(DesktopInput, AMinimisedOrHiddenWindowIsInTheBackgroundUntilRestored) {
    auto window = [this](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Send(e);
        return desktop->InBackground();
    };
    EXPECT_FALSE(desktop->InBackground());
    EXPECT_TRUE(window(SDL_WINDOWEVENT_MINIMIZED));
    // Losing the focus while minimised must not bring the window back to the foreground; only the
    // restore that follows does.
    EXPECT_TRUE(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(window(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_FALSE(window(SDL_WINDOWEVENT_SHOWN));
}

// A scripted run holds the finger itself. With the player's presses off, nothing on the window lets
// go of that hold or presses for it (the pointer passing over, a click, the space bar, the focus
// moving away), while the other keys still count.
TEST_F(DesktopInput, WithThePlayersPressesOffTheWindowLeavesAScriptedHoldAlone) {
    desktop->Events().SetPlayerPresses(false);
    world.Input().SetPointer(true, {100, 200});
    // The scripted hold is already in place for a frame before the window's events arrive, so they
    // have something to disturb.
    Step();
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    Send(motion);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    Mouse(true, 10, 20);
    Mouse(false, 10, 20);
    Key(true, SDLK_SPACE);
    Key(false, SDLK_SPACE);
    // The one key here that must still get through, which shows that the handler drops presses of
    // the finger and not the whole keyboard.
    Key(true, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(world.Input().PointerHeld());
    EXPECT_EQ(world.Input().PointerPosition(), glm::vec2(100, 200));
    EXPECT_TRUE(world.Input().PointerEvents().empty());
    EXPECT_FALSE(world.Input().KeyDown(engine::KeyCode::Space));
    EXPECT_TRUE(world.Input().KeyDown(engine::KeyCode::Escape));
}

TEST_F(DesktopInput, F11AndAltEnterSwitchFullScreen) {
    engine::SdlWindow& window = desktop->Window();
    Key(true, SDLK_F11);
    Key(false, SDLK_F11);
    EXPECT_TRUE(window.Fullscreen());
    // Built by hand because the Alt state travels in the keysym's mod field, which Key does not
    // set. The window is full screen from F11 by now, so this toggle must take it back.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    Send(e);
    EXPECT_FALSE(window.Fullscreen());
    Key(true, SDLK_RETURN);
    EXPECT_FALSE(window.Fullscreen()) << "Enter alone";
}

// A click with the mouse on a button of the canvas clicks it.
TEST_F(DesktopInput, AMouseClickReachesAButton) {
    engine::Object& root = world.CreateObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    root.AddComponent<engine::Canvas>();
    auto rect = std::make_unique<engine::RectTransform>();
    rect->SetSizeDelta({540, 300});
    engine::Object& object = world.CreateObject("Button", &root.GetTransform(), std::move(rect));
    object.AddComponent<engine::Image>();
    int clicks = 0;
    object.AddComponent<engine::Button>().onClick.Add([&] { ++clicks; });
    // The centre of the window is the same point whichever way y runs, so this click tests the
    // route to the button and not the flip.
    Mouse(true, width / 2, height / 2);
    Mouse(false, width / 2, height / 2);
    Step();
    EXPECT_EQ(clicks, 1);
    // Two pixels from the window's top left corner, well away from the button in the middle; the
    // count must stay at 1.
    Mouse(true, 2, 2);
    Mouse(false, 2, 2);
    Step();
    EXPECT_EQ(clicks, 1) << "a click beside the button";
}

// A window wider than a phone keeps the game in a portrait column: the bars beside it show the
// backdrop, the world's screen is the column, and presses arrive relative to it.
class WideWindow : public DesktopInput {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the size is in place before any
    // set-up code runs.
    WideWindow() {
        width = 480;
        height = 320;
    }
};

TEST_F(WideWindow, TheGameKeepsAPortraitColumnBetweenBars) {
    // Magenta is far from the dark backdrop, so the colour of a region tells whether the game's
    // camera or the bars painted it.
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->clearColor = {1, 0, 1, 1};
    engine::FrameImage image = Draw();
    // A 9:16 column in a height of 320 is 320 * 9 / 16 = 180 wide, which leaves (480 - 180) / 2 =
    // 150 for each bar.
    EXPECT_EQ(world.Screen().width, 180);
    EXPECT_EQ(world.Screen().height, 320);
    glm::vec4 magenta{1, 0, 1, 1};
    // Samples x from 160 to 320, ten pixels inside the column's edges at 150 and 330. The bar
    // samples below keep the same distance, so a blended edge does not count.
    EXPECT_LT(testing_support::Distance(image.Mean(160, 20, 160, 280), magenta), 0.02f);
    for (int x : {0, 340}) {
        glm::vec4 bar = image.Mean(x, 20, 140, 280);
        EXPECT_GT(testing_support::Distance(bar, magenta), 1.0f) << "bar at " << x;
        EXPECT_LT(bar.r + bar.g + bar.b, 0.6f) << "bar at " << x;
    }
    // The mouse gives x 240 - 150 = 90 and y 320 - 100 = 220. The touch is 0.5 * 480 = 240 and
    // 0.25 * 320 = 80 in window pixels, hence 90 and 240.
    Mouse(true, 240, 100);
    Finger(true, 0.5f, 0.25f, 3);
    Step();
    ASSERT_EQ(world.Input().PointerEvents().size(), 2u);
    EXPECT_EQ(world.Input().PointerEvents()[0].position, glm::vec2(90, 220));
    EXPECT_EQ(world.Input().PointerEvents()[1].position, glm::vec2(90, 240)) << "a touch maps alike";
}

TEST(PortraitView, IsTheWholeOfAPortraitWindowAndACentredColumnOfAWiderOne) {
    struct Case {
        glm::ivec2 drawable;
        engine::ViewRect view;
    };
    // The width is rounded to the nearest pixel and the left edge rounded down: at 1000x1000,
    // 562.5 becomes 563 and (1000 - 563) / 2 = 218.5 becomes 218. An empty drawable gives an empty
    // view.
    const Case cases[] = {{{540, 960}, {{0, 0}, {540, 960}}},      {{1080, 1920}, {{0, 0}, {1080, 1920}}},
                          {{480, 960}, {{0, 0}, {480, 960}}},  // narrower than 9:16: all of it
                          {{720, 960}, {{90, 0}, {540, 960}}},     {{960, 540}, {{328, 0}, {304, 540}}},
                          {{1000, 1000}, {{218, 0}, {563, 1000}}}, {{0, 0}, {{0, 0}, {0, 0}}}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::PortraitView(c.drawable), c.view) << c.drawable.x << "x" << c.drawable.y;
}

TEST(WindowSize, ParsesWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<glm::ivec2> size;
    };
    // Well-formed text can still be refused for its numbers, as 10x10 is too small and 99999 too
    // large. Signs, spaces, a missing side and trailing text are refused too.
    const Case cases[] = {{"540x960", glm::ivec2(540, 960)},
                          {"1080x1920", glm::ivec2(1080, 1920)},
                          {"540", std::nullopt},
                          {"x960", std::nullopt},
                          {"540x", std::nullopt},
                          {"-540x960", std::nullopt},
                          {"10x10", std::nullopt},
                          {"540x960x2", std::nullopt},
                          {"99999x960", std::nullopt},
                          {"540 x 960", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(app::ParseWindowSize(c.text), c.size) << c.text;
}

}  // namespace
