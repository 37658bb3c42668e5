/*
 * Drives the main-thread queue frame by frame and checks when queued actions run and in what
 * order. Mark builds actions that write their name and running frame into `ran`, so an entry such
 * as "a@2" shows both order and timing. The queue count is static and outlives a test's world, so
 * the fixture empties the queue before the next test starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "services/ZS_MainThreadDispatcher.h"

using services::ZS_MainThreadDispatcher;
using Strings = std::vector<std::string>;

namespace {

class MainThreadDispatcher : public services_test::ServicesFixture {
public:
    MainThreadDispatcher()
        : dispatcher(World().CreateObject("Dispatcher").AddComponent<ZS_MainThreadDispatcher>()) {}
    // The frames run here, while `ran` still exists, because queued marks write to it through
    // `this`. The body leaves `dispatcher` alone, since some tests have destroyed that component
    // by now.
    ~MainThreadDispatcher() override {
        ctx.Step(3);  // nothing may stay queued for the next test
        EXPECT_EQ(ZS_MainThreadDispatcher::QueuedCount(), 0u);
    }

    /// An action that records `name` with the frame it ran in.
    std::function<void()> Mark(std::string name) {
        // The frame number is read when the action runs, not when Mark is called, so an action
        // made in frame 1 and run in frame 2 records "@2".
        return [this, name] { ran.push_back(name + "@" + std::to_string(World().GetTime().frameCount)); };
    }

    ZS_MainThreadDispatcher& dispatcher;
    Strings ran;
};

TEST_F(MainThreadDispatcher, RegistersItselfAndIsFoundAgainAfterItGoes) {
    EXPECT_TRUE(ZS_MainThreadDispatcher::Exists());
    EXPECT_EQ(ZS_MainThreadDispatcher::Instance(World()), &dispatcher);
    auto& second = World().CreateObject("Dispatcher 2").AddComponent<ZS_MainThreadDispatcher>();
    EXPECT_EQ(ZS_MainThreadDispatcher::Instance(World()), &dispatcher) << "the first one stays registered";
    World().Destroy(dispatcher.Owner());
    ctx.Step();
    // Checked before Instance is called: the second dispatcher does not take over by itself, and
    // the lookup on the next line is what finds it.
    EXPECT_FALSE(ZS_MainThreadDispatcher::Exists());
    EXPECT_EQ(ZS_MainThreadDispatcher::Instance(World()), &second);
    World().Destroy(second.Owner());
    ctx.Step();
    EXPECT_EQ(ZS_MainThreadDispatcher::Instance(World()), nullptr);
}

TEST_F(MainThreadDispatcher, ActionsFromAnotherThreadRunInTheNextFrameInTheirOrder) {
    ctx.Step();
    std::thread other([this] {
        for (const char* name : {"a", "b", "c"})
            ZS_MainThreadDispatcher::Instance(World())->Enqueue(Mark(name));
    });
    other.join();
    EXPECT_TRUE(ran.empty());
    ctx.Step();
    EXPECT_EQ(ran, (Strings{"a@2", "b@2", "c@2"}));
}

TEST_F(MainThreadDispatcher, ManyThreadsLoseNothingAndKeepEachOnesOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // `t` and `i` are captured by value because both loops may move on before the action
            // runs. An action appends to its own thread's list, and does so inside ctx.Step, so
            // the lists need no lock.
            for (int i = 0; i < kEach; ++i) dispatcher.Enqueue([&seen, t, i] { seen[t].push_back(i); });
        });
    // Frames run while the threads enqueue; every action runs in one pass or a later one.
    while (std::any_of(seen.begin(), seen.end(), [](auto& s) { return s.size() < kEach; })) ctx.Step();
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end()));
    }
}

TEST_F(MainThreadDispatcher, AnActionQueuedByARunningActionRunsInTheSamePass) {
    ctx.Step();
    dispatcher.Enqueue([this] {
        Mark("outer")();
        dispatcher.Enqueue(Mark("inner"));
    });
    // Queued before the pass starts, so it stands ahead of "inner", which joins the back of the
    // queue while "outer" runs.
    dispatcher.Enqueue(Mark("next"));
    ctx.Step();
    EXPECT_EQ(ran, (Strings{"outer@2", "next@2", "inner@2"}));
}

TEST_F(MainThreadDispatcher, AThrowingActionEndsThePassAndTheRestRunNextFrame) {
    ctx.Step();
    dispatcher.Enqueue(Mark("a"));
    dispatcher.Enqueue([] { throw std::runtime_error("ad callback broke"); });
    dispatcher.Enqueue(Mark("b"));
    dispatcher.Enqueue(Mark("c"));
    ctx.Step();
    EXPECT_EQ(ran, (Strings{"a@2"}));
    // "a" ran and the throwing action was taken off the queue, which leaves "b" and "c".
    EXPECT_EQ(ZS_MainThreadDispatcher::QueuedCount(), 2u);
    ASSERT_EQ(Lines("A main-thread action failed").size(), 1u);
    EXPECT_TRUE(log.Contains("ad callback broke"));
    ctx.Step();
    EXPECT_EQ(ran, (Strings{"a@2", "b@3", "c@3"}));
}

TEST_F(MainThreadDispatcher, QueuedRoutinesRunOnTheDispatcherAcrossFrames) {
    ctx.Step();
    // The fixture comes in as a parameter, which the coroutine copies into its frame; a capture
    // would live in the temporary lambda and dangle after the first suspension.
    dispatcher.Enqueue([](MainThreadDispatcher* test) -> engine::Routine {
        test->Mark("first step")();
        co_await engine::NextFrame{};
        test->Mark("second step")();
        co_await engine::NextFrame{};
        throw std::runtime_error("late failure");
    }(this));
    dispatcher.Enqueue(Mark("after"));
    // Frame 2 runs the first step and "after", frame 3 the second step, and frame 4 the throw.
    ctx.Step(3);
    EXPECT_EQ(ran, (Strings{"first step@2", "after@2", "second step@3"}));
    EXPECT_TRUE(log.Contains("late failure")) << "an error after the first step is the scheduler's to report";
    EXPECT_TRUE(Lines("A main-thread action failed").empty());
}

TEST_F(MainThreadDispatcher, AnEntryWhoseDispatcherIsGoneRunsOnTheOneThatDrainsTheQueue) {
    auto& replacement = World().CreateObject("Next scene dispatcher").AddComponent<ZS_MainThreadDispatcher>();
    ctx.Step();
    dispatcher.Enqueue(Mark("queued before the load"));
    World().DestroyImmediate(dispatcher.Owner());
    ctx.Step();
    EXPECT_EQ(ran, (Strings{"queued before the load@2"}));
    EXPECT_EQ(ZS_MainThreadDispatcher::Instance(World()), &replacement);
}

}  // namespace
