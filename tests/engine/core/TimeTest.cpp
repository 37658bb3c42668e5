/*
 * Checks how frame time, time scale and the 0.02 s fixed step combine, using components that count
 * physics steps or record the delta they see. The scale affects game time and the number of fixed
 * steps, while unscaled time keeps running.
 */
#include <gtest/gtest.h>

#include "SceneTestContext.h"

namespace {

struct StepCounter : engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(Time, FixedStepsFollowTheScaledClock) {
    struct Case {
        double scale;
        int expectedSteps;  // over one real second at 60 frames per second
        double expectedGameTime;
    };
    // Sixty frames make one real second. At scale 2 that is 2 s of game time, and 2 / 0.02 = 100
    // steps; at scale 0 no step runs.
    const Case cases[] = {{1, 50, 1.0}, {2, 100, 2.0}, {0.5, 25, 0.5}, {0, 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        testing_support::SceneTestContext ctx(1.0 / 60.0);
        auto& counter = ctx.World().CreateObject("c").AddComponent<StepCounter>();
        ctx.World().SetTimeScale(c.scale);
        ctx.Step(60);
        EXPECT_EQ(counter.steps, c.expectedSteps);
        EXPECT_NEAR(ctx.World().GetTime().time, c.expectedGameTime, 1e-9);
        EXPECT_NEAR(ctx.World().GetTime().unscaledTime, 1.0, 1e-9);
    }
}

TEST(Time, LongFramesAreCappedAtAThirdOfASecond) {
    testing_support::SceneTestContext ctx(2.0);
    auto& counter = ctx.World().CreateObject("c").AddComponent<StepCounter>();
    ctx.Step();
    EXPECT_NEAR(ctx.World().GetTime().time, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(ctx.World().GetTime().unscaledDeltaTime, 1.0 / 3.0, 1e-12);
    // A third of a second holds 16 whole steps of 0.02 s, or 0.32 s; the rest is too short for a
    // seventeenth.
    EXPECT_EQ(counter.steps, 16);
}

TEST(Time, DeltaInsideAPhysicsStepIsTheFixedStep) {
    struct Probe : engine::Component {
        float fixedDelta = 0, frameDelta = 0;
        void FixedUpdate() override { fixedDelta = GetWorld().GetTime().Delta(); }
        void Update() override { frameDelta = GetWorld().GetTime().Delta(); }
    };
    testing_support::SceneTestContext ctx(0.05);
    auto& probe = ctx.World().CreateObject("p").AddComponent<Probe>();
    ctx.Step();
    EXPECT_FLOAT_EQ(probe.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(probe.frameDelta, 0.05f);
}

}  // namespace
