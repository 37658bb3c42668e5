/*
 * Checks easing curves at two levels: ApplyEase is called directly at chosen, boundary and
 * out-of-range times, then a tween is stepped frame by frame and its value compared with the eased
 * one. The direct tests share no state between calls. The tween test builds a new scene for each
 * case, so no earlier tween can affect the result.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SceneTestContext.h"
#include "TweenTestSupport.h"
#include "engine/tween/Ease.h"

using engine::Ease;
using testing_support::SceneTestContext;
using tween_test::Probe;

namespace {

// Written out by hand: a curve added to Ease gets the end-point checks only once it is listed
// here.
const Ease kEases[] = {Ease::Linear,    Ease::InQuad, Ease::OutQuad,
                       Ease::InOutQuad, Ease::InBack, Ease::OutBack};

TEST(Ease, CurvesPassThroughTheirValuesAtChosenTimes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out curves mirror in curves, out(t) = 1 - in(1 - t): InBack gives 0.29419776 at 0.8, so
    // OutBack gives 0.70580224 at 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::Linear, 0.8f, 0.8f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::InQuad, 0.8f, 0.64f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::OutQuad, 0.2f, 0.36f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InBack, 0.8f, 0.29419776f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.2f, 0.70580224f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(engine::ApplyEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::ApplyEase(ease, 1.0f), 1.0f);
        // Times outside 0 to 1 give the end values, even for the back curves, which leave that
        // range midway.
        EXPECT_EQ(engine::ApplyEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::ApplyEase(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, BackCurvesOvershootByAboutATenth) {
    // The overshoot constant 1.70158 is the one that gives a 10 % swing past the end.
    float highest = 0, lowest = 0;
    for (int i = 0; i <= 10000; ++i) {
        float t = static_cast<float>(i) / 10000.0f;
        highest = std::max(highest, engine::ApplyEase(Ease::OutBack, t));
        lowest = std::min(lowest, engine::ApplyEase(Ease::InBack, t));
    }
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
}

TEST(Ease, ATweenFollowsItsEaseAndDefaultsToOutQuad) {
    struct Case {
        std::optional<Ease> ease;
        int frames;  // of 1/60 s, into a 1 s tween from 0 to 10
        float expected;
    };
    // 12 frames are 0.2 of the tween, where out-quad gives 0.36, so the value is 3.6 on the way
    // from 0 to 10.
    const Case cases[] = {
        {std::nullopt, 30, 7.5f},        {std::nullopt, 12, 3.6f},     {Ease::Linear, 12, 2.0f},
        {Ease::InQuad, 30, 2.5f},        {Ease::InOutQuad, 45, 8.75f}, {Ease::InBack, 30, -0.876975f},
        {Ease::OutBack, 30, 10.876975f}, {Ease::OutBack, 60, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ease ? static_cast<int>(*c.ease) : -1) << " " << c.frames);
        SceneTestContext ctx;
        Probe& probe = ctx.World().CreateObject("p").AddComponent<Probe>();
        auto handle = tween_test::TweenValue(ctx.World().Tweens(), probe, 10.0f, 1.0f);
        // A case without an ease skips SetEase, so the tween's own default is what gets measured.
        if (c.ease) handle.SetEase(*c.ease);
        ctx.Step(c.frames);
        EXPECT_NEAR(probe.value, c.expected, 1e-4f);
    }
}

}  // namespace
