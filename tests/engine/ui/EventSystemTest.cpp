/*
 * Feeds taps, presses and releases at screen points into small canvases and checks which click
 * listeners run. Input is queued by the scene and handled when a frame is stepped: a raycast finds
 * the topmost graphic, and the press then climbs from it through its parents to a button.
 * Listeners write names to a journal, so the order of clicks can be compared as well as their
 * number. Rectangles are given as lower-left corner and size, with y pointing up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RaycastFilter.h"

using engine::Button;
using engine::Image;
using engine::Object;
using engine::Rect;
using testing_support::Journal;
using testing_support::UiScene;

namespace {

/// A dark overlay over its whole rectangle except a hole, through which presses pass.
class HollowMask : public engine::MeshGraphic, public engine::RaycastFilter {
public:
    // Compared with screen points here and used as local coordinates when the mesh is built. The
    // two agree only while the mask's pivot lies at the screen's origin and the canvas scale is 1,
    // as in the test below.
    Rect hole;
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override { return !hole.Contains(screenPoint); }

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override {
        Rect all = LocalRect();
        glm::vec2 lo = all.min, hi = all.Max(), holeLo = hole.min, holeHi = hole.Max();
        // Full-width strips below and above the hole come first; the left and right pieces then
        // span just the hole's height, so the four rectangles meet without overlapping.
        mesh.AddRect(Rect::FromMinMax(lo, {hi.x, holeLo.y}));
        mesh.AddRect(Rect::FromMinMax({lo.x, holeHi.y}, hi));
        mesh.AddRect(Rect::FromMinMax({lo.x, holeLo.y}, {holeLo.x, holeHi.y}));
        mesh.AddRect(Rect::FromMinMax({holeHi.x, holeLo.y}, {hi.x, holeHi.y}));
    }
};

/// An image that is a button, whose clicks are written to the journal under its name.
Button& AddButton(UiScene& ui, Journal& clicks, std::string name, engine::Transform& parent, glm::vec2 min,
                  glm::vec2 size) {
    Object& o = ui.Add(name, parent, min, size);
    o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    // The name is copied because the parameter is gone by the time of a click; the journal is held
    // by reference and has to outlive any click on the button.
    button.onClick.Add([&clicks, name] { clicks.Add(name); });
    return button;
}

/// Button A (0..400 square) with an icon child, and button B overlapping A's upper right.
struct TwoButtons {
    // Members are built in the order they are declared, and the scene depends on it: the canvas
    // and journal must exist before the buttons, and B must follow A to be the later sibling,
    // drawn over A where both cover 300..400.
    UiScene ui;
    Journal clicks;
    Button& a = AddButton(ui, clicks, "A", ui.Root(), {0, 0}, {400, 400});
    Object& icon = ui.Add("Icon", a.GetTransform(), {20, 20}, {100, 100});
    Image& iconImage = icon.AddComponent<Image>();
    Button& b = AddButton(ui, clicks, "B", ui.Root(), {300, 300}, {400, 400});

    std::vector<std::string> TapAt(glm::vec2 p) {
        // Starting empty lets one scene serve several taps without earlier clicks showing up in
        // the result.
        clicks.Clear();
        ui.Tap(p);
        return clicks.Entries();
    }
};

using Clicks = std::vector<std::string>;

TEST(EventSystem, ClickGoesToTheTopmostTargetAndBubblesToItsButton) {
    struct Case {
        const char* what;
        glm::vec2 point;
        Clicks clicked;
    };
    const Case cases[] = {
        {"A alone", {200, 100}, {"A"}},
        {"A's icon, drawn over A, hands the click to A", {50, 50}, {"A"}},
        {"the later sibling B is over A", {350, 350}, {"B"}},
        {"B alone", {600, 600}, {"B"}},
        {"empty screen", {900, 1500}, {}},
    };
    TwoButtons scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scene.TapAt(c.point), c.clicked);
    }
    // The raycast yields the graphic that was hit, here the icon's image, and not the button that
    // the click ends up at.
    EXPECT_EQ(scene.ui.World().EventSystem().Raycast({50, 50}), &scene.iconImage);
}

TEST(EventSystem, SkipsWhatDoesNotTakePresses) {
    struct Case {
        const char* what;
        std::function<void(TwoButtons&)> change;
        glm::vec2 point;
        Clicks clicked;
    };
    // The point (350, 350) lies on both buttons. When B's image cannot be hit, the press falls
    // through to A. When just B's button is disabled, its image still takes the hit, and the press
    // climbs to B's parent, the root; A is a sibling and not on that way, so nothing is clicked.
    const Case cases[] = {
        {"B's image is no raycast target",
         [](TwoButtons& s) { s.b.GetComponent<Image>()->SetRaycastTarget(false); },
         {350, 350},
         {"A"}},
        {"B's image is disabled",
         [](TwoButtons& s) { s.b.GetComponent<Image>()->SetEnabled(false); },
         {350, 350},
         {"A"}},
        {"B is inactive", [](TwoButtons& s) { s.b.Owner().SetActive(false); }, {350, 350}, {"A"}},
        {"A is inactive, with its icon", [](TwoButtons& s) { s.a.Owner().SetActive(false); }, {50, 50}, {}},
        {"the canvas is disabled",
         [](TwoButtons& s) { s.ui.Root().Owner().GetComponent<engine::Canvas>()->SetEnabled(false); },
         {200, 100},
         {}},
        {"a disabled button lets the press bubble past it",
         [](TwoButtons& s) { s.b.SetEnabled(false); },
         {350, 350},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, since the changes are not undone.
        TwoButtons scene;
        c.change(scene);
        EXPECT_EQ(scene.TapAt(c.point), c.clicked);
    }
}

TEST(EventSystem, CanvasesStackBySortOrderThenCreation) {
    UiScene ui;
    Journal clicks;
    // Created first but sorted above; then a later canvas of the same order goes on top of it.
    auto& high = ui.AddCanvas("High", 5);
    auto& low = ui.AddCanvas("Low", -1);
    auto& later = ui.AddCanvas("Later", 5);
    // The four squares share their lower-left corner and differ in size, so the tap points peel
    // the stack from the top: (50, 50) lies on all four, (150, 150) misses "later", (250, 250)
    // also misses "high", and (500, 500) is on "low" alone.
    AddButton(ui, clicks, "root", ui.Root(), {0, 0}, {300, 300});
    AddButton(ui, clicks, "high", high.GetTransform(), {0, 0}, {200, 200});
    AddButton(ui, clicks, "low", low.GetTransform(), {0, 0}, {1000, 1000});
    AddButton(ui, clicks, "later", later.GetTransform(), {0, 0}, {100, 100});
    const std::pair<glm::vec2, const char*> cases[] = {
        {{50, 50}, "later"}, {{150, 150}, "high"}, {{250, 250}, "root"}, {{500, 500}, "low"}};
    for (auto [point, expected] : cases) {
        clicks.Clear();
        ui.Tap(point);
        EXPECT_EQ(clicks.Entries(), Clicks{expected}) << point.x;
    }
}

TEST(EventSystem, HollowMaskPassesPressesThroughItsHoleOnly) {
    UiScene ui;
    Journal clicks;
    AddButton(ui, clicks, "Play", ui.Root(), {400, 800}, {200, 100});
    Object& maskObject = ui.Add("Mask", ui.Root(), {0, 0}, {1080, 1920});
    auto& mask = maskObject.AddComponent<HollowMask>();
    // The hole spans (420, 820) to (520, 880), inside the button's (400, 800) to (600, 900), so
    // the button has parts both within the hole and under the mask.
    mask.hole = {{420, 820}, {100, 60}};

    ui.Tap({450, 850});
    EXPECT_EQ(clicks.Entries(), Clicks{"Play"});
    clicks.Clear();
    ui.Tap({580, 880});  // on the button, but outside the hole: the mask takes it
    EXPECT_TRUE(clicks.Entries().empty());
    EXPECT_EQ(ui.World().EventSystem().Raycast({580, 880}), &mask);

    const engine::VertexHelper& mesh = mask.GetMesh();
    // Four rectangles of four vertices.
    EXPECT_EQ(mesh.VertexCount(), 16);
    EXPECT_FALSE(testing_support::Covers(mesh, {470, 850}));
    EXPECT_TRUE(testing_support::Covers(mesh, {580, 880}));
    EXPECT_TRUE(testing_support::Covers(mesh, {10, 1900}));
}

TEST(EventSystem, ANonInteractableButtonSwallowsPressesWithoutClicking) {
    TwoButtons scene;
    scene.b.SetInteractable(false);
    scene.ui.Down({350, 350});
    // The press gets a frame of its own, so that the held state can be read before the release.
    scene.ui.Step();
    EXPECT_FALSE(scene.b.Pressed());
    scene.ui.Up({350, 350});
    scene.ui.Step();
    EXPECT_TRUE(scene.clicks.Entries().empty());  // and A beneath hears nothing either
    // A click made from code obeys the same switch as a finger and reports that it did not happen.
    EXPECT_FALSE(scene.b.Click());
    EXPECT_TRUE(scene.clicks.Entries().empty());

    scene.b.SetInteractable(true);
    EXPECT_EQ(scene.TapAt({350, 350}), Clicks{"B"});
    EXPECT_TRUE(scene.b.Click());
    // One click from the tap and one from the call.
    EXPECT_EQ(scene.clicks.Count("B"), 2u);
}

// A button's graphics, its own image and its icon, are shaded while it is held and greyed and faded
// while it cannot be used; a disabled button leaves them as they are.
TEST(EventSystem, AButtonsGraphicsAreTintedByWhetherItIsHeldOrCannotBeUsed) {
    // Read from default buttons, so that retuning the default colours does not break the test.
    const glm::vec4 pressed = Button().pressedColor, disabled = Button().disabledColor;
    struct Case {
        const char* what;
        bool interactable, enabled, held;
        glm::vec4 tint;
    };
    // The states have a ranking: a disabled component tints nothing, even when it is also not
    // interactable and pressed; next, not being interactable wins over being held; the pressed
    // colour shows only on a button that can be used. White, all ones, means no tint.
    const Case cases[] = {
        {"idle", true, true, false, glm::vec4(1)},
        {"held", true, true, true, pressed},
        {"not interactable", false, true, false, disabled},
        {"not interactable, pressed", false, true, true, disabled},
        {"disabled", false, false, true, glm::vec4(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoButtons scene;
        scene.a.SetInteractable(c.interactable);
        scene.a.SetEnabled(c.enabled);
        if (c.held) scene.ui.Down({200, 100});
        scene.ui.Step();
        EXPECT_EQ(engine::ButtonTint(*scene.a.GetComponent<Image>()), c.tint);
        // The icon has no button of its own and takes its tint from the one on its parent.
        EXPECT_EQ(engine::ButtonTint(scene.iconImage), c.tint);
        EXPECT_EQ(engine::ButtonTint(*scene.b.GetComponent<Image>()), glm::vec4(1)) << "B is not A's";
    }
    EXPECT_NE(disabled, glm::vec4(1)) << "a button that cannot be used looks different";
    EXPECT_NE(disabled, pressed);
}

TEST(EventSystem, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    struct Case {
        const char* what;
        glm::vec2 down, up;
        Clicks clicked;
    };
    const Case cases[] = {
        {"press and release on A", {200, 100}, {250, 150}, {"A"}},
        {"press on A's icon, release on A", {50, 50}, {200, 100}, {"A"}},
        {"press on A, release on B", {200, 100}, {600, 600}, {}},
        {"press on nothing, release on A", {900, 1500}, {200, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoButtons scene;
        scene.ui.Down(c.down);
        scene.ui.Step();
        scene.ui.Up(c.up);
        scene.ui.Step();
        EXPECT_EQ(scene.clicks.Entries(), c.clicked);
    }

    TwoButtons scene;
    scene.ui.Down({200, 100});
    scene.ui.Step();
    EXPECT_TRUE(scene.a.Pressed());
    // Deactivating the object drops the press at once, without waiting for a frame. Reactivating
    // it after the release must not bring the press back as a late click, and the button must
    // still answer a fresh tap.
    scene.a.Owner().SetActive(false);
    EXPECT_FALSE(scene.a.Pressed());
    scene.ui.Up({200, 100});
    scene.ui.Step();
    scene.a.Owner().SetActive(true);
    EXPECT_TRUE(scene.clicks.Entries().empty()) << "released while inactive: no click";
    EXPECT_EQ(scene.TapAt({200, 100}), Clicks{"A"});
}

TEST(EventSystem, PressHooksOfASubclassRunAroundTheClick) {
    class JournalButton : public Button {
    public:
        Journal* journal = nullptr;
        void OnPointerDown(const engine::PointerEvent& e) override {
            // The base handler runs first, so the journal records the state it leaves: pressed
            // after the down, no longer pressed after the up. The click follows once the whole
            // override of the up handler has returned.
            Button::OnPointerDown(e);
            journal->Add(Pressed() ? "down, pressed" : "down");
        }
        void OnPointerUp(const engine::PointerEvent& e) override {
            Button::OnPointerUp(e);
            journal->Add(Pressed() ? "up, pressed" : "up");
        }
    };
    UiScene ui;
    Journal journal;
    Object& o = ui.Add("Scaled", ui.Root(), {0, 0}, {100, 100});
    o.AddComponent<Image>();
    auto& button = o.AddComponent<JournalButton>();
    // Must be set before the tap, as both handlers use the pointer without a check.
    button.journal = &journal;
    button.onClick.Add([&] { journal.Add("click"); });
    ui.Tap({50, 50});
    EXPECT_EQ(journal.Entries(), (Clicks{"down, pressed", "up", "click"}));
}

TEST(EventSystem, ClickListenersAreAddedAndRemovedById) {
    UiScene ui;
    Journal clicks;
    Object& o = ui.Add("Button", ui.Root(), {0, 0}, {100, 100});
    o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    auto& listeners = button.onClick;
    auto first = listeners.Add([&] { clicks.Add("first"); });
    // Declared ahead of the second listener, which captures it by reference and reads the id when
    // it runs; by then the assignment below has filled it in.
    engine::Listeners<>::Id third = 0;
    listeners.Add([&] {
        clicks.Add("second");
        // Changes made while the listeners run: the removed one is not called, the added one waits.
        listeners.Remove(third);
        listeners.Add([&] { clicks.Add("added"); });
    });
    third = listeners.Add([&] { clicks.Add("third"); });

    EXPECT_TRUE(listeners.Remove(first));
    // An id works once: removing it again changes nothing and returns false.
    EXPECT_FALSE(listeners.Remove(first));
    ui.Tap({50, 50});
    EXPECT_EQ(clicks.Entries(), (Clicks{"second"}));
    clicks.Clear();
    button.Click();
    // The listener added during the tap now runs. "second" adds yet another one during this click,
    // which waits in its turn, so "added" appears once and not twice.
    EXPECT_EQ(clicks.Entries(), (Clicks{"second", "added"}));
    listeners.Clear();
    button.Click();
    // The one entry is from the click before the listeners were cleared.
    EXPECT_EQ(clicks.Count("second"), 1u);
}

TEST(EventSystem, TapByPathPressesTheObjectAtTheCentreOfItsRect) {
    UiScene ui;
    Journal clicks;
    Object& popup = ui.Add("WinPopup", ui.Root(), {100, 100}, {800, 600});
    // Placed relative to the popup: its canvas corner is (100 + 500, 100 + 50) = (600, 150), which
    // puts the centre that gets tapped at (700, 200).
    AddButton(ui, clicks, "Next", popup.GetTransform(), {500, 50}, {200, 100});
    AddButton(ui, clicks, "Retry", popup.GetTransform(), {100, 50}, {200, 100});
    engine::EventSystem& events = ui.World().EventSystem();

    EXPECT_TRUE(events.Tap("Canvas/WinPopup/Next"));
    EXPECT_TRUE(clicks.Entries().empty()) << "the tap is handled in the next frame";
    ui.Step();
    EXPECT_EQ(clicks.Entries(), Clicks{"Next"});

    // Routed like a finger: a cover over the button takes the tap.
    Object& cover = ui.Add("Cover", ui.Root(), {0, 0}, {1080, 1920});
    cover.AddComponent<Image>();
    EXPECT_TRUE(events.Tap("Canvas/WinPopup/Retry"));
    ui.Step();
    // The journal was not cleared, so the single entry is still the first tap's. The call returned
    // true all the same: it reports that the tap was sent, not that the target received it.
    EXPECT_EQ(clicks.Entries(), Clicks{"Next"});
    cover.SetActive(false);

    // Created after the successful taps, so it gathers just the three failures below, one line for
    // each: a target that is inactive through its parent, a path that leads nowhere, and an object
    // made without a RectTransform.
    engine::MemoryLogSink log;
    popup.SetActive(false);
    EXPECT_FALSE(events.Tap("Canvas/WinPopup/Next"));
    EXPECT_FALSE(events.Tap("Canvas/Nothing"));
    ui.World().CreateObject("Cube");
    EXPECT_FALSE(events.Tap("Cube"));
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("Canvas/WinPopup/Next"));
}

}  // namespace
