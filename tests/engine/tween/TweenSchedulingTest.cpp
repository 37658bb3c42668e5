/*
 * Checks when tweens advance, loop, complete, pause and stop, and which clock they follow. Tests
 * use frame counts as their measure: a step is 1/60 s, so a duration times 60 gives the number of
 * frames, and callbacks store the world's frame count to show exactly when they ran. Transforms
 * and a Probe's float serve as targets. A tween first advances in the frame after the one it was
 * made in, and the expected frame numbers in this file build on that.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "SceneTestContext.h"
#include "TweenTestSupport.h"
#include "engine/core/Transform.h"

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::TweenManager;
using engine::World;
using testing_support::SceneTestContext;
using tween_test::Probe;

namespace {

TEST(TweenTiming, ATweenMadeInFrameNFirstAdvancesInFrameNPlusOne) {
    enum class Moment { BetweenFrames, Update, LateUpdate, CompletionCallback };
    for (Moment moment :
         {Moment::BetweenFrames, Moment::Update, Moment::LateUpdate, Moment::CompletionCallback}) {
        SCOPED_TRACE(static_cast<int>(moment));
        SceneTestContext ctx;
        World& w = ctx.World();
        TweenManager& tweens = w.Tweens();
        Transform& t = w.CreateObject("t").GetTransform();
        Probe& probe = t.Owner().AddComponent<Probe>();
        std::uint64_t made = 0, completed = 0;
        // Update hooks call this every frame, so the guard lets only the first call make the
        // tween. It captures by reference, which means copies handed to the probe or to a callback
        // share the same `made`.
        auto start = [&] {
            if (made) return;
            made = w.GetTime().frameCount;
            tweens.MoveLocalX(t, 1.0f, 0.3f).SetEase(Ease::Linear).OnComplete([&] {
                completed = w.GetTime().frameCount;
            });
        };
        // Moves the frame count away from 0, because 0 in `made` stands for "not started yet".
        ctx.Step(3);
        switch (moment) {
            case Moment::BetweenFrames:
                start();
                break;
            case Moment::Update:
                probe.onUpdate = start;
                break;
            case Moment::LateUpdate:
                probe.onLateUpdate = start;
                break;
            case Moment::CompletionCallback:
                // Three frames long; its callback makes the new tween in the middle of a tween
                // pass, the case where it could most easily advance too early.
                tween_test::TweenValue(tweens, probe, 1, 0.05f).OnComplete(start);
                break;
        }
        ctx.Step(40);
        ASSERT_GT(made, 0u);
        // 0.3 s are 18 frames. A tween that already advanced in the frame it was made in would
        // complete at made + 17.
        EXPECT_EQ(completed, made + 18);
        EXPECT_EQ(t.LocalPosition().x, 1.0f);
    }
}

TEST(TweenTiming, StartValuesAreTakenWhenTheTweenIsMade) {
    SceneTestContext ctx;
    World& w = ctx.World();
    Transform& t = w.CreateObject("t").GetTransform();
    w.Tweens().MoveLocal(t, {6, 0, 0}, 1.0f).SetEase(Ease::Linear);
    t.SetLocalPosition({3, 0, 0});  // after the tween was made: not its start
    ctx.Step(10);
    // Ten of 60 frames from 0 to 6 give 1. Had the start been read later, from the changed
    // position, the result would be 3 + 3 / 6 = 3.5.
    EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-5f);
}

TEST(TweenLoops, LoopsRunBackAndForthOrRestartWithTheEasePerLoop) {
    struct Case {
        LoopType type;
        Ease ease;
        int frames;  // into endless loops of 1 s from 0 to 1
        float expected;
    };
    // A linear yoyo at frame 75 is a quarter into its way back, so 0.75; at 135 it is a quarter
    // into its third loop, so 0.25. The quadratic cases fix how a returning loop is eased:
    // out-quad at its middle is 0.75 and the value is 1 - 0.75 = 0.25. Running the ease backwards
    // in time would give 0.75 instead.
    const Case cases[] = {
        {LoopType::Yoyo, Ease::Linear, 30, 0.5f},     {LoopType::Yoyo, Ease::Linear, 75, 0.75f},
        {LoopType::Yoyo, Ease::Linear, 105, 0.25f},   {LoopType::Yoyo, Ease::Linear, 135, 0.25f},
        {LoopType::Yoyo, Ease::Linear, 195, 0.75f},   {LoopType::Yoyo, Ease::Linear, 120, 0.0f},
        {LoopType::Yoyo, Ease::OutQuad, 90, 0.25f},   {LoopType::Yoyo, Ease::InQuad, 90, 0.75f},
        {LoopType::Restart, Ease::Linear, 75, 0.25f}, {LoopType::Restart, Ease::OutQuad, 90, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " " << static_cast<int>(c.ease) << " " << c.frames);
        SceneTestContext ctx;
        Probe& probe = ctx.World().CreateObject("p").AddComponent<Probe>();
        tween_test::TweenValue(ctx.World().Tweens(), probe, 1, 1).SetEase(c.ease).SetLoops(-1, c.type);
        ctx.Step(c.frames);
        EXPECT_NEAR(probe.value, c.expected, 1e-4f);
    }
}

TEST(TweenLoops, EndlessYoyoTurnsAroundAtEveryLoopEnd) {
    SceneTestContext ctx;
    World& w = ctx.World();
    Transform& t = w.CreateObject("t").GetTransform();
    w.Tweens().MoveLocalX(t, 7.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    float previous = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        ctx.Step();
        float x = t.LocalPosition().x;
        // Frames 1 to 60 go forward and 61 to 120 go back. Subtracting 1 keeps frame 60, which
        // lands on the end value, in the forward loop.
        bool forward = (frame - 1) / 60 % 2 == 0;
        ASSERT_EQ(x > previous, forward) << "frame " << frame;
        previous = x;
    }
    EXPECT_TRUE(w.Tweens().IsTweening(t));
}

TEST(TweenLoops, FiniteLoopsCompleteOnceWithTheFinalValueExactly) {
    struct Case {
        int loops;
        LoopType type;
        // Each loop lasts 0.5 s or 30 frames, so this is 30 times the number of loops. A yoyo with
        // an even number of loops finishes where it began, at 0.1.
        std::uint64_t completionFrame;
        float final;
    };
    const Case cases[] = {
        {1, LoopType::Restart, 30, 0.7f},
        {2, LoopType::Restart, 60, 0.7f},
        {2, LoopType::Yoyo, 60, 0.1f},
        {3, LoopType::Yoyo, 90, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " " << static_cast<int>(c.type));
        SceneTestContext ctx;
        World& w = ctx.World();
        Probe& probe = w.CreateObject("p").AddComponent<Probe>();
        probe.value = 0.1f;
        std::vector<std::uint64_t> completions;
        tween_test::TweenValue(w.Tweens(), probe, 0.7f, 0.5f)
            .SetEase(Ease::OutBack)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { completions.push_back(w.GetTime().frameCount); });
        // Stops one frame short, so that a completion that comes too early is noticed.
        ctx.Step(static_cast<int>(c.completionFrame) - 1);
        EXPECT_TRUE(completions.empty());
        // Continues beyond the completion frame; a second call of the callback would make the list
        // longer than one.
        ctx.Step(30);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0], c.completionFrame);
        EXPECT_EQ(probe.value, c.final);
        EXPECT_EQ(w.Tweens().Count(), 0);
    }
}

TEST(TweenKill, StopsEveryTweenOfTheTargetAndCompletesOnlyWhenAsked) {
    struct Case {
        int framesBeforeKill;
        bool complete;
        float x;      // a 2 s linear move from 0 to 1
        float scale;  // an endless yoyo from 1 to 2, 1 s a loop
        int callbacks;
    };
    // After 30 frames the 2 s move is a quarter done and the yoyo is half way up. After 90 the
    // move is at 0.75 and the yoyo is half way back, at 1.5 again. A completing kill takes the
    // endless yoyo to the end of its current loop only, and still runs its callback.
    const Case cases[] = {
        {30, false, 0.25f, 1.5f, 0},
        {90, false, 0.75f, 1.5f, 0},
        {30, true, 1.0f, 2.0f, 2},
        {90, true, 1.0f, 1.0f, 2},  // the yoyo is running back: its loop ends at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesBeforeKill << " " << c.complete);
        SceneTestContext ctx;
        World& w = ctx.World();
        TweenManager& tweens = w.Tweens();
        Transform& a = w.CreateObject("a").GetTransform();
        Transform& b = w.CreateObject("b").GetTransform();
        int callbacks = 0, otherCallbacks = 0;
        tweens.MoveLocalX(a, 1, 2).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; });
        tweens.Scale(a, glm::vec3(2), 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++callbacks;
        });
        // Lasts 180 frames, so it is still running at either kill and has time to finish in the
        // 200 frames that follow.
        tweens.MoveLocalX(b, 1, 3).OnComplete([&] { ++otherCallbacks; });
        ctx.Step(c.framesBeforeKill);

        tweens.Kill(a, c.complete);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_FALSE(tweens.IsTweening(a));
        EXPECT_EQ(tweens.Count(b), 1);
        ctx.Step(200);
        // Read long after the kill, so a tween that went on moving its target would be caught as
        // well.
        EXPECT_NEAR(a.LocalPosition().x, c.x, 1e-5f);
        EXPECT_NEAR(a.LocalScale().y, c.scale, 1e-5f);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(otherCallbacks, 1);
        EXPECT_EQ(b.LocalPosition().x, 1.0f);
    }
}

TEST(TweenKill, ATargetKilledAndRestartedBetweenFramesRunsOnlyItsNewTweens) {
    // Kills and restarts several times before a frame, then once more after the new tweens ran a
    // while: each kill reaches the tweens made since the last one and nothing else.
    SceneTestContext ctx;
    World& w = ctx.World();
    TweenManager& tweens = w.Tweens();
    Transform& t = w.CreateObject("t").GetTransform();
    Transform& other = w.CreateObject("other").GetTransform();
    int oldDone = 0, newDone = 0;
    tweens.MoveLocalX(other, 1, 1).SetEase(Ease::Linear);
    for (int round = 0; round < 3; ++round) {
        // Killed before a single frame has passed, so the kill has to find tweens that have not
        // advanced yet.
        tweens.MoveLocalX(t, 5, 1).OnComplete([&] { ++oldDone; });
        tweens.Kill(t);
    }
    tweens.MoveLocalX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++newDone; });
    tweens.Scale(t, glm::vec3(2), 2).SetEase(Ease::Linear);
    EXPECT_EQ(tweens.Count(t), 2);
    ctx.Step(15);
    EXPECT_EQ(tweens.Count(t), 2);
    // 15 of 30 frames. The three killed tweens headed for 5 and would have pulled X away from this
    // value.
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-5f);

    tweens.Kill(t);
    EXPECT_EQ(tweens.Count(t), 0);
    ctx.Step(60);
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-5f);
    // The scale was stopped after 15 of its 120 frames: 1 + 15 / 120 = 1.125.
    EXPECT_NEAR(t.LocalScale().x, 1.125f, 1e-5f);
    EXPECT_EQ(oldDone + newDone, 0);
    EXPECT_EQ(other.LocalPosition().x, 1.0f);
    // The other target's tween needed 60 of the 75 frames and has completed, so nothing may be
    // left in the manager.
    EXPECT_EQ(tweens.Count(), 0);
}

TEST(TweenPause, HoldsEveryTweenOfTheTargetUntilPlayed) {
    SceneTestContext ctx;
    World& w = ctx.World();
    TweenManager& tweens = w.Tweens();
    Transform& a = w.CreateObject("a").GetTransform();
    Transform& b = w.CreateObject("b").GetTransform();
    std::uint64_t completedA = 0;
    tweens.MoveLocalX(a, 1, 1).SetEase(Ease::Linear).OnComplete([&] { completedA = w.GetTime().frameCount; });
    tweens.Scale(a, glm::vec3(2), 1).SetEase(Ease::Linear);
    tweens.MoveLocalX(b, 1, 1).SetEase(Ease::Linear);
    ctx.Step(30);

    tweens.Pause(a);
    EXPECT_EQ(tweens.Count(a), 2);  // paused tweens still count
    ctx.Step(40);
    EXPECT_NEAR(a.LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(a.LocalScale().x, 1.5f, 1e-5f);
    // The second target finished at frame 60, during the pause, which shows that pausing holds one
    // target and not the whole manager.
    EXPECT_EQ(b.LocalPosition().x, 1.0f);

    // Played between frames: the next frame's tween phase moves it on by a whole frame.
    tweens.Play(a);
    ctx.Step();
    EXPECT_NEAR(a.LocalPosition().x, 0.5f + 1.0f / 60, 1e-5f);
    ctx.Step(40);
    // 30 frames before the pause, 40 held and 30 for the remaining half.
    EXPECT_EQ(completedA, 30u + 40 + 30);
    EXPECT_EQ(a.LocalScale(), glm::vec3(2));

    // Pausing and playing within one frame loses no time.
    std::uint64_t completedB = 0;
    tweens.MoveLocalX(b, 0, 0.5f).OnComplete([&] { completedB = w.GetTime().frameCount; });
    std::uint64_t made = w.GetTime().frameCount;
    ctx.Step(10);
    tweens.Pause(b);
    tweens.Play(b);
    ctx.Step(30);
    // The 0.5 s are 30 frames counted from the one it was made in, just as without the pause. A
    // pause that cost even one frame would move this to made + 31.
    EXPECT_EQ(completedB, made + 30);
}

TEST(TweenClock, UnscaledTweensIgnoreTheTimeScaleAndScaledOnesFollowIt) {
    struct Case {
        double timeScale;
        bool unscaled;
        float expected;  // after 30 frames of a 1 s linear tween from 0 to 1
    };
    // Thirty frames at a scale of 2 count as a full second, so the scaled tween completes; at 0.5
    // they count as a quarter of one. At 0 the frames still run, but only the unscaled tween gets
    // anywhere.
    const Case cases[] = {
        {0, false, 0.0f}, {0, true, 0.5f},     {2, false, 1.0f},
        {2, true, 0.5f},  {0.5, false, 0.25f}, {1, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << " " << c.unscaled);
        SceneTestContext ctx;
        World& w = ctx.World();
        Probe& probe = w.CreateObject("p").AddComponent<Probe>();
        w.SetTimeScale(c.timeScale);
        bool completed = false;
        tween_test::TweenValue(w.Tweens(), probe, 1, 1)
            .SetEase(Ease::Linear)
            .SetUnscaled(c.unscaled)
            .OnComplete([&] { completed = true; });
        ctx.Step(30);
        EXPECT_NEAR(probe.value, c.expected, 1e-5f);
        // The expected value is a literal from the table, so comparing it exactly is fine; only
        // the case that reaches 1 may have called back.
        EXPECT_EQ(completed, c.expected == 1.0f);
    }
}

}  // namespace
