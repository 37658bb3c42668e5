/*
 * Checks how a popup enters, rests and leaves by stepping a scene in frames of 1/60 s and reading
 * the order of callbacks in the journal, the content's position or scale and the backdrop's alpha.
 * The tests set the popup's fields while it is still inactive, then Open() activates it and starts
 * the show, and OnHide() sends it away. Durations become whole frames, so a check one frame before
 * an event and another right on it pin the event to one frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PopupFixture.h"

using game::PopupAnimationType;
using screens_test::PopupFixture;
using Entries = std::vector<std::string>;

namespace {

// 0.15 s at 1/60 s frames: a tween made in one frame completes 9 frames later.
constexpr int tweenFrames = 9;

// The rest position mixes two sources: x is the root's 40, although the content sits at x 0, and y
// is the content's 300. The hidden position is two canvas widths away in x, 40 - 2160 = -2120, and
// one canvas height in y, 300 - 1920 = -1620.
TEST(PopupAnimation, RestingAndHiddenPositionsComeFromThePopupAndTheScreen) {
    PopupFixture f;
    f.Open();
    EXPECT_FLOAT_EQ(f.popup.initialPositionX, 40) << "the popup's own x, not the content's";
    EXPECT_FLOAT_EQ(f.popup.initialPositionY, 300);
    EXPECT_FLOAT_EQ(f.popup.hidePositionX, 40 - 2 * 1080);
    EXPECT_FLOAT_EQ(f.popup.hidePositionY, 300 - 1920);
}

TEST(PopupAnimation, ShowingCallsStartThenCompletedAfterTheTweenThenAnimationCompletedHalfASecondLater) {
    PopupFixture f;
    f.Open();
    EXPECT_EQ(f.journal.Entries(), Entries{"start:1"});
    EXPECT_FALSE(f.popup.isAnimationCompleted);
    f.Step(tweenFrames - 1);
    EXPECT_EQ(f.journal.Entries(), Entries{"start:1"});
    f.Step();
    EXPECT_EQ(f.journal.Entries(), (Entries{"start:1", "completed:1"}));
    EXPECT_TRUE(f.popup.isAnimationCompleted);
    EXPECT_FLOAT_EQ(f.ContentX(), 40);
    EXPECT_FLOAT_EQ(f.BackgroundAlpha(), 0.9f);
    // Rounds to 29 frames: (0.5 - 1/60) * 60 + 0.5 = 29.5, cut to 29. The single step below is the
    // 30th, where the half second is up.
    f.StepSeconds(0.5 - 1.0 / 60);
    EXPECT_EQ(f.journal.Count("animationCompleted:1"), 0u);
    f.Step();
    EXPECT_EQ(f.journal.Entries(), (Entries{"start:1", "completed:1", "animationCompleted:1"}));
}

TEST(PopupAnimation, TweensRunOnUnscaledTimeWhileTheGameIsPaused) {
    PopupFixture f;
    // With a scale of 0 the scaled clock stands still, so a tween driven by it would not finish.
    f.ui.World().SetTimeScale(0);
    f.Open();
    f.Step(tweenFrames);
    EXPECT_TRUE(f.popup.isAnimationCompleted);
    EXPECT_FLOAT_EQ(f.ContentX(), 40);
    f.popup.OnHide();
    f.Step(tweenFrames);
    EXPECT_FALSE(f.root.ActiveSelf());
}

TEST(PopupAnimation, HidingCallsStartThenBothCompletionsAndDeactivates) {
    PopupFixture f;
    f.Open();
    // 60 frames cover the 9 of the tween and the 30 before animationCompleted:1, so that callback
    // cannot arrive after the journal is cleared.
    f.StepSeconds(1);
    f.journal.Clear();
    f.popup.OnHide();
    EXPECT_EQ(f.journal.Entries(), Entries{"start:0"});
    f.Step(tweenFrames - 1);
    EXPECT_TRUE(f.root.ActiveSelf());
    f.Step();
    // Unlike a show, a hide has no half-second gap: both completions come in the ninth frame,
    // together with the deactivation.
    EXPECT_EQ(f.journal.Entries(), (Entries{"start:0", "completed:0", "animationCompleted:0"}));
    EXPECT_FALSE(f.root.ActiveSelf());
    EXPECT_FLOAT_EQ(f.ContentX(), -(2 * 1080 - 40));
    EXPECT_FLOAT_EQ(f.BackgroundAlpha(), 0);
}

// A hide asked for at frame 3 is dropped, not queued: at frame 12 the show is over and start:0 has
// still not come. The second call works there, long before animationCompleted:1 is due at frame
// 39, so a hide needs only the end of the tween.
TEST(PopupAnimation, HideIsIgnoredWhileTheShowRunsAndWorksAfterIt) {
    PopupFixture f;
    f.Open();
    f.Step(3);
    f.popup.OnHide();
    f.Step(tweenFrames);
    EXPECT_TRUE(f.root.ActiveSelf());
    EXPECT_EQ(f.journal.Count("start:0"), 0u);
    f.popup.OnHide();
    f.Step(tweenFrames);
    EXPECT_FALSE(f.root.ActiveSelf());
}

TEST(PopupAnimation, AShowDurationHidesThePopupUnlessAnEarlierHideCancelledIt) {
    PopupFixture f;
    f.popup.showDuration = 3;
    f.Open();
    f.StepSeconds(3);
    EXPECT_EQ(f.journal.Count("start:0"), 1u) << "hidden 3 s after it was enabled";
    f.Step(tweenFrames);
    EXPECT_FALSE(f.root.ActiveSelf());

    // Hidden by hand at 1 s and shown again at 2 s: the first pending hide is gone.
    PopupFixture g;
    g.popup.showDuration = 3;
    g.Open();
    g.StepSeconds(1);
    g.popup.OnHide();
    g.StepSeconds(1);
    EXPECT_FALSE(g.root.ActiveSelf());
    g.journal.Clear();
    g.Open();
    // In frames from the first Open(), the hide by hand comes at 60, the second Open() at 120 and
    // the checks below at 240. The first timer would have fired at 180; the second is due at 120 +
    // 180 = 300, which the later 72 frames pass.
    g.StepSeconds(2);
    EXPECT_TRUE(g.root.ActiveSelf());
    EXPECT_EQ(g.journal.Count("start:0"), 0u) << "nothing hides it 3 s after the first enabling";
    g.StepSeconds(1.2);
    EXPECT_EQ(g.journal.Count("start:0"), 1u) << "3 s after the second enabling";
}

TEST(PopupAnimation, ADelayForTheFirstEnablingOnlyWaitsOnceWithTheContentOutOfSight) {
    PopupFixture f;
    f.popup.showDelay = 1;
    f.popup.delayInitOnly = true;
    f.Open();
    EXPECT_TRUE(f.journal.Entries().empty());
    EXPECT_FLOAT_EQ(f.ContentX(), -(2 * 1080 - 40)) << "waits at the hidden position";
    EXPECT_FLOAT_EQ(f.BackgroundAlpha(), 0);
    f.StepSeconds(1 - 1.0 / 60);
    EXPECT_TRUE(f.journal.Entries().empty());
    f.Step();
    EXPECT_EQ(f.journal.Entries(), Entries{"start:1"});
    f.Step(tweenFrames);
    f.popup.OnHide();
    f.Step(tweenFrames);
    f.journal.Clear();
    // showDelay is still 1, but delayInitOnly limits it to the first enabling, so start:1 comes
    // within Open() without a step.
    f.Open();
    EXPECT_EQ(f.journal.Entries(), Entries{"start:1"}) << "later enablings show at once";
}

TEST(PopupAnimation, EachTypeEntersFromItsSideAndComesToRest) {
    struct Case {
        PopupAnimationType type;
        glm::vec2 start;
    };
    const Case cases[] = {
        {PopupAnimationType::moveLeft, {-(2 * 1080 - 40), 300}},
        {PopupAnimationType::moveRight, {2 * 1080 - 40, 300}},
        {PopupAnimationType::moveDown, {0, 300 - 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        PopupFixture f;
        f.popup.animationType = c.type;
        f.Open();
        EXPECT_EQ(f.content.AnchoredPosition(), c.start);
        // 3 of 9 frames must cover a third of the way: moveLeft goes from -2120 by 2160 / 3 = 720
        // to -1400.
        f.Step(tweenFrames / 3);
        glm::vec2 rest = c.type == PopupAnimationType::moveDown ? glm::vec2(0, 300) : glm::vec2(40, 300);
        // The tiny addend keeps the axis that does not move from becoming 0 / 0.
        glm::vec2 travelled = (f.content.AnchoredPosition() - c.start) / (rest - c.start + glm::vec2(1e-6f));
        if (c.type == PopupAnimationType::moveDown)
            EXPECT_NEAR(travelled.y, 1.0 / 3, 1e-3) << "linear";
        else
            EXPECT_NEAR(travelled.x, 1.0 / 3, 1e-3) << "linear";
        f.Step(tweenFrames);
        EXPECT_EQ(f.content.AnchoredPosition(), rest);
    }
}

TEST(PopupAnimation, TheScaleTypeOvershootsOnShowAndShrinksToNothingOnHide) {
    PopupFixture f;
    f.popup.animationType = PopupAnimationType::scale;
    f.Open();
    EXPECT_EQ(f.content.LocalScale(), glm::vec3(0));
    float peak = 0;
    // The overshoot lies inside the tween, so the scale is sampled after every frame.
    for (int i = 0; i < tweenFrames; ++i) {
        f.Step();
        peak = std::max(peak, f.content.LocalScale().x);
    }
    EXPECT_GT(peak, 1.05f) << "back-out";
    EXPECT_EQ(f.content.LocalScale(), glm::vec3(1));
    f.popup.OnHide();
    f.Step(2);
    EXPECT_GT(f.content.LocalScale().x, 1.0f) << "back-in first swells a little";
    f.Step(tweenFrames);
    EXPECT_EQ(f.content.LocalScale(), glm::vec3(0));
    EXPECT_FALSE(f.root.ActiveSelf());
}

TEST(PopupAnimation, WithoutABackgroundOnlyTheContentMoves) {
    PopupFixture f;
    f.popup.background = nullptr;
    // The image stays in the scene; only the popup's pointer to it is null. An alpha of 0.3
    // differs from 0 and 0.9, the two ends of the fade, so a fade would show.
    f.background.SetColor({1, 1, 1, 0.3f});
    f.Open();
    f.Step(tweenFrames);
    EXPECT_FLOAT_EQ(f.BackgroundAlpha(), 0.3f);
    EXPECT_EQ(f.journal.Entries(), (Entries{"start:1", "completed:1"}));
}

TEST(PopupAnimation, DestroyOnHideCallsCompletedOnceAndRemovesThePopup) {
    PopupFixture f;
    f.popup.destroyOnHide = true;
    f.Open();
    f.StepSeconds(1);
    f.journal.Clear();
    // f.root and f.popup are plain references that cannot tell whether their object still lives,
    // so the end is checked through this handle.
    engine::Ref<engine::Object> popup(f.root);
    f.popup.OnHide();
    f.Step(tweenFrames + 30);
    EXPECT_EQ(f.journal.Entries(), (Entries{"start:0", "completed:0"}));
    EXPECT_FALSE(popup) << "destroyed";
}

// No step is taken: Open() and OnHide() each run through all three callbacks before they return.
TEST(PopupAnimation, TheNoneTypeShowsAndHidesAtOnce) {
    PopupFixture f;
    f.popup.animationType = PopupAnimationType::none;
    f.Open();
    EXPECT_EQ(f.journal.Entries(), (Entries{"start:1", "completed:1", "animationCompleted:1"}));
    f.journal.Clear();
    f.popup.OnHide();
    EXPECT_FALSE(f.root.ActiveSelf());
    EXPECT_EQ(f.journal.Entries(), (Entries{"start:0", "completed:0", "animationCompleted:0"}));
}

TEST(PopupAnimation, TheNoneTypeWithADelayKeepsItsContentHiddenUntilItShows) {
    PopupFixture f;
    f.popup.animationType = PopupAnimationType::none;
    f.popup.showDelay = 0.5f;
    f.Open();
    EXPECT_FALSE(f.panel.ActiveSelf());
    EXPECT_FLOAT_EQ(f.ContentX(), 0) << "not moved away";
    f.StepSeconds(0.5);
    EXPECT_TRUE(f.panel.ActiveSelf());
    EXPECT_EQ(f.journal.Count("completed:1"), 1u);
}

}  // namespace
