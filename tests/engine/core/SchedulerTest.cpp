/*
 * Checks on which frame delayed calls and coroutines run, and what cancels them. Both belong to a
 * host component, which notes the name and frame number of each call that fires. Time moves only
 * when the context is stepped, so a delay turns into a frame number that can be worked out by
 * hand. Destroying the owner ends its pending calls and its routines, and an inactive owner loses
 * its routines for good.
 */
#include <gtest/gtest.h>

#include "SceneTestContext.h"
#include "engine/core/Log.h"

using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;
using testing_support::SceneTestContext;

namespace {

struct Host : engine::Component {
    std::vector<std::pair<std::string, std::uint64_t>> fired;  // name and frame
    void Mark(const std::string& name) { fired.emplace_back(name, GetWorld().GetTime().frameCount); }
    // The name serves twice: as the key for cancelling and as the text recorded on firing. It is
    // captured by value because the caller's string may be gone by then.
    void Later(const std::string& name, float seconds) {
        Invoke(name, seconds, [this, name] { Mark(name); });
    }
};

TEST(DelayedCalls, LandOnTheFrameWhoseClockReachesThem) {
    struct Case {
        double scale;
        float delay;
        std::uint64_t frame;  // frames of 1/60 s, counted from 1
    };
    // After frame 1 at scale 1 the clock reads 1/60 s; 0.05 s is three frames more, so the call
    // lands on frame 4. At scale 2 a frame adds 2/60 s: the call is due at 5/60, frame 2 reads
    // 4/60 and frame 3 reads 6/60. A zero delay still waits for frame 2, as frame 1 has passed its
    // routine phase.
    const Case cases[] = {{1, 0.05f, 4}, {1, 0.0f, 2}, {2, 0.05f, 3}, {1, 1.0f, 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.delay);
        SceneTestContext ctx;
        auto& host = ctx.World().CreateObject("h").AddComponent<Host>();
        ctx.World().SetTimeScale(c.scale);
        ctx.Step();  // frame 1: the call is made after this frame's routine phase
        host.Later("go", c.delay);
        // Runs well past the latest expected frame, 61, so a call that wrongly repeated would show
        // in the count.
        ctx.Step(70);
        ASSERT_EQ(host.fired.size(), 1u);
        EXPECT_EQ(host.fired[0].second, c.frame);
    }
}

TEST(DelayedCalls, CancelByNameOrAllAndStopWithTheirComponent) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    auto& host = w.CreateObject("h").AddComponent<Host>();
    host.Later("a", 0.1f);
    host.Later("b", 0.1f);
    host.Later("b", 0.2f);
    EXPECT_TRUE(host.IsInvoking("b"));
    // Two calls are pending under this name and both must go, leaving "a" as the one that fires.
    host.CancelInvoke("b");
    EXPECT_FALSE(host.IsInvoking("b"));
    ctx.RunFor(0.5);
    ASSERT_EQ(host.fired.size(), 1u);
    EXPECT_EQ(host.fired[0].first, "a");

    host.Later("c", 0.1f);
    host.Later("d", 0.1f);
    host.CancelInvoke();
    EXPECT_FALSE(host.IsInvoking());

    auto& doomed = w.CreateObject("d").AddComponent<Host>();
    bool ran = false;
    doomed.Invoke("x", 0.1f, [&ran] { ran = true; });
    w.Destroy(doomed.Owner());
    ctx.RunFor(0.5);
    EXPECT_FALSE(ran);
    EXPECT_EQ(host.fired.size(), 1u);
}

TEST(DelayedCalls, AnEarlierCallCanCancelALaterOneDueOnTheSameFrame) {
    SceneTestContext ctx;
    auto& host = ctx.World().CreateObject("h").AddComponent<Host>();
    // Both calls are due at the same moment and "first" was queued earlier. Its cancellation must
    // take effect even though the frame that would run "second" is already being processed.
    host.Invoke("first", 0.1f, [&host] { host.CancelInvoke("second"); });
    host.Later("second", 0.1f);
    ctx.RunFor(0.3);
    EXPECT_TRUE(host.fired.empty());
}

// Ticks before each wait, so the count is one more than the number of resumes. Zero seconds means
// one tick per frame. The coroutine keeps just the reference and the pointer, so host and counter
// must outlive its last resume.
Routine Ticker(Host& host, int* ticks, double seconds) {
    for (;;) {
        ++*ticks;
        host.Mark("tick");
        if (seconds > 0)
            co_await WaitForSeconds{seconds};
        else
            co_await NextFrame{};
    }
}

TEST(Routines, NextFrameAndSecondsWaitsResumeOnTheRightFrame) {
    SceneTestContext ctx;
    auto& host = ctx.World().CreateObject("h").AddComponent<Host>();
    int frames = 0, timed = 0;
    ctx.Step();
    host.StartRoutine(Ticker(host, &frames, 0));
    EXPECT_EQ(frames, 1);  // runs at once up to its first wait
    ctx.Step(3);
    EXPECT_EQ(frames, 4);

    auto& timer = ctx.World().CreateObject("t").AddComponent<Host>();
    timer.StartRoutine(Ticker(timer, &timed, 0.1));
    ctx.Step(5);
    EXPECT_EQ(timed, 1);
    ctx.Step(1);  // six frames of 1/60 s reach 0.1 s
    EXPECT_EQ(timed, 2);
}

TEST(Routines, StopWhenTheirObjectIsDeactivatedOrDestroyedOrAsked) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    auto& a = w.CreateObject("a").AddComponent<Host>();
    auto& b = w.CreateObject("b").AddComponent<Host>();
    auto& c = w.CreateObject("c").AddComponent<Host>();
    int ta = 0, tb = 0, tc = 0;
    a.StartRoutine(Ticker(a, &ta, 0));
    b.StartRoutine(Ticker(b, &tb, 0));
    auto id = c.StartRoutine(Ticker(c, &tc, 0));
    ctx.Step();
    a.Owner().SetActive(false);
    w.Destroy(b.Owner());
    c.StopRoutine(id);
    ctx.Step(3);
    // One tick came from StartRoutine and one from the first step; deactivation then happened
    // before the routine could resume again.
    EXPECT_EQ(ta, 2);
    EXPECT_EQ(tb, 3);  // destroyed at the end of the frame, after its routine ran once more
    EXPECT_EQ(tc, 2);
    a.Owner().SetActive(true);
    ctx.Step(2);
    EXPECT_EQ(ta, 2);  // a deactivated object's routines do not come back
    EXPECT_EQ(w.Scheduler().RoutineCount(), 0u);
}

TEST(Routines, AThrowingRoutineEndsWithAnErrorLine) {
    SceneTestContext ctx;
    engine::MemoryLogSink log;
    auto& host = ctx.World().CreateObject("h").AddComponent<Host>();
    auto boom = []() -> Routine {
        // Waiting first moves the throw out of StartRoutine and into a world step, where it must
        // end the routine and be logged without escaping from Step.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    host.StartRoutine(boom());
    ctx.Step(2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(ctx.World().Scheduler().RoutineCount(), 0u);
}

}  // namespace
