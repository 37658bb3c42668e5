/*
 * Steps small scenes frame by frame and checks the visual helpers of the screens: scale and
 * rotation animations, a floating label, a button that shrinks under the finger and a shade with a
 * hole. The animation tests count frames of 1/60 s against a duration, so they can check the exact
 * frame on which something ends. The button and shade tests send pointer input through UiScene and
 * record the clicks that arrive in a Journal. Components that need a reference or a sibling when
 * enabled are added to an inactive object, which is activated afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestContext.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "game/screens/BtnClickChange.h"
#include "game/screens/FloatingText.h"
#include "game/screens/HollowOutMask.h"
#include "game/screens/RotateAnimation.h"
#include "game/screens/ScaleAnimation.h"

using testing_support::Covers;
using testing_support::Journal;
using testing_support::UiScene;

namespace {

TEST(ScaleAnimation, EnablingPopsInAndHidingShrinksThenDeactivates) {
    testing_support::SceneTestContext ctx;
    engine::Object& shield = ctx.World().CreateObject("Shield");
    // The settings go through the initializer, not through later assignments, because enabling
    // puts the object at hideScale at once: 0.5 is expected before any frame has run.
    auto& pop = shield.AddComponent<game::ScaleAnimation>([](game::ScaleAnimation& a) {
        a.showScale = glm::vec3(2);
        a.hideScale = glm::vec3(0.5f);
        a.animationDuration = 0.5f;
    });
    EXPECT_EQ(shield.GetTransform().LocalScale(), glm::vec3(0.5f));
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        ctx.Step();
        peak = std::max(peak, shield.GetTransform().LocalScale().x);
    }
    // The target is 2, and an easing without overshoot would never exceed it, so a peak above 2.05
    // shows the back-out curve.
    EXPECT_GT(peak, 2.05f) << "back-out overshoots";
    EXPECT_EQ(shield.GetTransform().LocalScale(), glm::vec3(2));

    pop.DoAnimation(false);
    EXPECT_EQ(shield.GetTransform().LocalScale(), glm::vec3(2));
    // 29 frames are about 0.483 s of the 0.5 s, so the object must still be active; the 30th frame
    // completes the animation, sets the exact end scale and deactivates it.
    ctx.Step(29);
    EXPECT_TRUE(shield.ActiveSelf());
    ctx.Step();
    EXPECT_EQ(shield.GetTransform().LocalScale(), glm::vec3(0.5f));
    EXPECT_FALSE(shield.ActiveSelf());
}

TEST(ScaleAnimation, ANewAnimationKillsTheRunningOneWithoutItsEnd) {
    testing_support::SceneTestContext ctx;
    engine::Object& shield = ctx.World().CreateObject("Shield");
    auto& pop = shield.AddComponent<game::ScaleAnimation>();
    pop.animationDuration = 0.5f;
    ctx.Step(5);
    pop.OnHide();
    ctx.Step(5);
    // The hide is 5 frames into its 30 when the show starts. The show begins again from the hide
    // scale, 0 by default, not from the scale reached so far.
    pop.DoAnimation(true);
    EXPECT_EQ(shield.GetTransform().LocalScale(), glm::vec3(0));
    // 40 frames are about 0.67 s, enough for the show to finish and for the killed hide to have
    // reached its end, had it kept running.
    ctx.Step(40);
    EXPECT_TRUE(shield.ActiveSelf()) << "the killed hide never deactivates it";
    EXPECT_EQ(shield.GetTransform().LocalScale(), glm::vec3(1));
}

// The speed is in degrees per frame: 10 frames at 4 give 40 degrees at both frame times. Scaled by
// time, the turn would be about 0.67 degrees at 1/60 s and 2 at 1/20 s.
TEST(RotateAnimation, TurnsByAFixedAmountPerFrameWhateverTheFrameTime) {
    for (double frame : {1.0 / 60, 1.0 / 20}) {
        testing_support::SceneTestContext ctx(frame);
        auto& spin = ctx.World().CreateObject("Coin").AddComponent<game::RotateAnimation>();
        spin.direction = {0, 1, 0};
        spin.rotateSpeed = 4;
        ctx.Step(10);
        EXPECT_NEAR(spin.GetTransform().LocalEulerAngles().y, 40, 1e-3);
    }
}

TEST(FloatingText, DriftsEveryFrameFadesAndRemovesItself) {
    UiScene ui;
    engine::Object& label = ui.Add("Label", ui.Root(), {100, 200}, {50, 20});
    // The label is inactive while its parts are added, so the Text is there when the floating text
    // starts.
    label.SetActive(false);
    auto& text = label.AddComponent<engine::Text>();
    label.AddComponent<game::FloatingText>();
    label.SetActive(true);
    // The label destroys itself, so its end is checked through a handle and not through the
    // reference.
    engine::Ref<engine::Object> handle(label);
    auto& rect = static_cast<engine::RectTransform&>(label.GetTransform());
    ui.Step(9);
    // The drift is one unit per frame on both axes, so 9 frames move (100, 200) to (109, 209).
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(109, 209));
    // 9 frames are 0.15 s, half of the fade. Out-quad gives 1 - 0.5 * 0.5 = 0.75 there, and alpha
    // falls by 0.8 * 0.75 to 0.4.
    EXPECT_NEAR(text.Color().a, 1 - 0.8f * (1 - (1 - 0.5f) * (1 - 0.5f)), 1e-3) << "half way, out-quad";
    ui.Step(9);
    EXPECT_FALSE(handle) << "gone once the fade ends at 0.3 s";
}

TEST(BtnClickChange, ShrinksWhilePressedAndOnlyNotesItsOwnSound) {
    UiScene ui;
    engine::Object& o = ui.Add("Button", ui.Root(), {0, 0}, {200, 100});
    o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<game::BtnClickChange>();
    button.scaleAnim = true;
    Journal clicks;
    button.onClick.Add([&] { clicks.Add("click"); });
    ui.Down({50, 50});
    ui.Step();
    EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(0.95f));
    EXPECT_TRUE(button.Pressed());

    engine::MemoryLogSink log;
    // The sound flag alone has no effect: the button writes its PlayAudioEffect line only when a
    // clip is assigned as well, which the second tap checks.
    button.sound = true;
    ui.Up({50, 50});
    ui.Step();
    EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(clicks.Count("click"), 1u);
    EXPECT_FALSE(log.Contains("PlayAudioEffect")) << "no clip assigned";

    button.clickEffect = std::make_shared<engine::AudioClip>();
    ui.Tap({50, 50});
    EXPECT_TRUE(log.Contains("PlayAudioEffect"));
    EXPECT_EQ(clicks.Count("click"), 2u);
}

/// A shade over the screen with a hole over a button; another button lies beside the hole.
struct HoleScene {
    // The objects are made in the order of these members. The shade comes after both buttons under
    // the same root, so it lies over them and gets the first say on a tap. The hole spans 80 to
    // 320 on both axes and encloses the inside button at 100 to 300; the other button starts at x
    // 600.
    UiScene ui;
    Journal clicks;
    engine::Object& inside = AddButton("Inside", {100, 100});
    engine::Object& beside = AddButton("Beside", {600, 100});
    engine::Object& shade = ui.Add("Shade", ui.Root(), {0, 0}, {1080, 1920});
    engine::Object& hole = ui.Add("Hole", shade.GetTransform(), {80, 80}, {240, 240});
    game::HollowOutMask& mask = AddMask();

    engine::Object& AddButton(std::string name, glm::vec2 min) {
        engine::Object& o = ui.Add(name, ui.Root(), min, {200, 200});
        o.AddComponent<engine::Image>();
        // The name is captured by value because the handler outlives this call. The captured this
        // ties the handler to the scene's address, so a HoleScene must not be copied or moved.
        o.AddComponent<engine::Button>().onClick.Add([this, name] { clicks.Add(name); });
        return o;
    }
    game::HollowOutMask& AddMask() {
        // The hole is assigned while the shade is inactive, so the mask already knows it when it
        // is enabled and works out its corners.
        shade.SetActive(false);
        auto& m = shade.AddComponent<game::HollowOutMask>();
        m.inner_trans = static_cast<engine::RectTransform*>(&hole.GetTransform());
        shade.SetActive(true);
        return m;
    }
};

TEST(HollowOutMask, FillsTheFrameAroundTheHoleOnly) {
    HoleScene s;
    EXPECT_EQ(s.mask.outer_lb, glm::vec2(0, 0));
    EXPECT_EQ(s.mask.outer_rt, glm::vec2(1080, 1920));
    EXPECT_EQ(s.mask.inner_lb, glm::vec2(80, 80));
    EXPECT_EQ(s.mask.inner_rt, glm::vec2(320, 320));
    const engine::VertexHelper& mesh = s.mask.GetMesh();
    // Four outer and four inner corners make 8 vertices. Each of the four sides of the frame is
    // two triangles, so there are 4 * 2 * 3 = 24 indices.
    EXPECT_EQ(mesh.VertexCount(), 8);
    EXPECT_EQ(mesh.Indices().size(), 24u);
    EXPECT_FALSE(Covers(mesh, {200, 200})) << "the hole";
    // One point on each side of the hole: left, below, right and above.
    for (glm::vec2 p : {glm::vec2(40, 200), glm::vec2(200, 40), glm::vec2(500, 200), glm::vec2(200, 1000)})
        EXPECT_TRUE(Covers(mesh, p)) << p.x << "," << p.y;
}

TEST(HollowOutMask, LetsTapsThroughTheHoleAndCatchesTheOthers) {
    HoleScene s;
    s.ui.Tap({150, 150});
    // This point is on the second button but outside the hole, so the shade takes the tap and the
    // button hears nothing.
    s.ui.Tap({650, 150});
    EXPECT_EQ(s.clicks.Entries(), std::vector<std::string>{"Inside"});
}

TEST(HollowOutMask, FollowsAMovingHoleOnlyWhenRefreshedInRealTime) {
    HoleScene s;
    auto& hole = static_cast<engine::RectTransform&>(s.hole.GetTransform());
    // Moving the hole by 500 puts it at x 580 to 820, around the other button. The first step must
    // leave the corners as they were, since realtimeRefresh is still off.
    hole.SetAnchoredPosition({580, 80});
    s.ui.Step();
    EXPECT_EQ(s.mask.inner_lb, glm::vec2(80, 80));
    s.mask.realtimeRefresh = true;
    s.ui.Step();
    EXPECT_EQ(s.mask.inner_lb, glm::vec2(580, 80));
    EXPECT_FALSE(Covers(s.mask.GetMesh(), {650, 150}));
    s.ui.Tap({650, 150});
    EXPECT_EQ(s.clicks.Entries(), std::vector<std::string>{"Beside"})
        << "the raycast follows the hole itself";
}

TEST(HollowOutMask, WithoutAHoleItIsAPlainShadeThatTakesEveryTap) {
    UiScene ui;
    Journal clicks;
    engine::Object& o = ui.Add("Button", ui.Root(), {0, 0}, {200, 200});
    o.AddComponent<engine::Image>();
    o.AddComponent<engine::Button>().onClick.Add([&] { clicks.Add("click"); });
    auto& mask = ui.Add("Shade", ui.Root(), {0, 0}, {1080, 1920}).AddComponent<game::HollowOutMask>();
    // Without a hole there are no inner corners, which leaves one rectangle of 4 vertices.
    EXPECT_EQ(mask.GetMesh().VertexCount(), 4);
    ui.Tap({100, 100});
    EXPECT_TRUE(clicks.Entries().empty());
}

}  // namespace
