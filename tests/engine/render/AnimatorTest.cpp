/*
 * Drives an Animator by its boolean parameters and checks which state it shows and for how long. A
 * controller supplies the parameters with their defaults and an ordered list of states. SetBool
 * changes a value and picks the state again at once, while frames run by the test context advance
 * the state's time.
 */
#include <gtest/gtest.h>

#include "SceneTestContext.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"

using engine::Animator;
using engine::AnimatorController;
using testing_support::SceneTestContext;

namespace {

std::shared_ptr<const AnimatorController> RunnerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Runner";
    c->parameters = {{"isRunning", false}, {"isFalling", false}, {"isWin", true}};
    // The first state whose conditions hold wins, so the order is a priority: Fall beats Run, and
    // Idle, which has no conditions, must stay last or it would hide the states after it. With the
    // defaults, isWin true and isRunning false give Dance.
    c->states = {
        {"Fall", "Anim/fall", {{"isFalling", true}}},
        {"Dance", "Anim/dance", {{"isWin", true}, {"isRunning", false}}},
        {"Run", "Anim/run", {{"isRunning", true}}},
        {"Idle", "Anim/idle", {}},
    };
    return c;
}

struct Fixture {
    SceneTestContext ctx;
    // Needs ctx declared above it, because the object is created in that context's world.
    Animator& animator = ctx.World().CreateObject("Runner").AddComponent<Animator>();
    Fixture() { animator.SetController(RunnerController()); }
    std::string State() const { return animator.CurrentState() ? animator.CurrentState()->name : "none"; }
};

TEST(Animator, StateFollowsTheBooleans) {
    struct Case {
        bool running, falling, win;
        const char* state;
    };
    const Case cases[] = {
        {false, false, false, "Idle"}, {true, false, false, "Run"}, {true, true, false, "Fall"},
        {false, false, true, "Dance"}, {true, false, true, "Run"},  {false, true, true, "Fall"},
    };
    Fixture f;
    EXPECT_EQ(f.State(), "Dance") << "parameters start at their defaults";
    for (const Case& c : cases) {
        // One fixture serves the whole table, so the three values are set anew and the state is
        // read after the last of them.
        f.animator.SetBool("isRunning", c.running);
        f.animator.SetBool("isFalling", c.falling);
        f.animator.SetBool("isWin", c.win);
        EXPECT_EQ(f.State(), c.state) << c.running << c.falling << c.win;
        EXPECT_EQ(f.animator.GetBool("isFalling"), c.falling);
    }
    ASSERT_EQ(f.animator.Parameters().size(), 3u);
    EXPECT_EQ(f.animator.Parameters()[2].name, "isWin");
}

TEST(Animator, UnknownParameterIsLoggedOnceAndIgnored) {
    Fixture f;
    engine::MemoryLogSink log;
    f.animator.SetBool("isJumping", true);
    f.animator.SetBool("isJumping", true);
    EXPECT_FALSE(f.animator.GetBool("isJumping"));
    // Two sets and a read of the same unknown name leave one line; a different name, read further
    // down, adds its own.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("isJumping"));
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(f.State(), "Dance");
    f.animator.GetBool("speed");
    EXPECT_EQ(log.Lines().size(), 2u);

    // Without a controller every name is unknown and no state is shown.
    Animator& bare = f.ctx.World().CreateObject("Prop").AddComponent<Animator>();
    bare.SetBool("isRunning", true);
    EXPECT_FALSE(bare.GetBool("isRunning"));
    EXPECT_EQ(bare.CurrentState(), nullptr);
    EXPECT_TRUE(bare.Parameters().empty());
}

TEST(Animator, StateTimeRunsOnScaledTimeAndRestartsOnAStateChange) {
    Fixture f;
    f.ctx.RunFor(0.5);
    EXPECT_NEAR(f.animator.StateTime(), 0.5, 1e-6);
    f.animator.SetBool("isFalling", false);  // no change of state
    f.ctx.World().SetTimeScale(0);
    f.ctx.Step(10);
    // Had SetBool restarted the time without a change of state, this would read 0; the ten frames
    // add nothing at scale 0.
    EXPECT_NEAR(f.animator.StateTime(), 0.5, 1e-6);
    f.ctx.World().SetTimeScale(1);
    f.animator.SetBool("isFalling", true);
    EXPECT_EQ(f.animator.StateTime(), 0);
    f.ctx.Step(6);
    // Six frames of 1/60 s since the restart make 0.1 s.
    EXPECT_NEAR(f.animator.StateTime(), 0.1, 1e-6);
}

}  // namespace
