/*
 * Checks what happens to running tweens when their target is destroyed, or when a completion
 * callback kills, pauses or creates tweens. Tweens advance in one pass per frame, in the order
 * they were made, so the order of creation in these tests decides whose callback runs before whose
 * step. Callbacks record into local counters and logs, which are compared after enough frames for
 * any surviving tween to have finished. Sixty frames make one second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneTestContext.h"
#include "TweenTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::Graphic;
using engine::Object;
using engine::Transform;
using engine::TweenManager;
using engine::World;
using testing_support::SceneTestContext;
using tween_test::Probe;

namespace {

TEST(TweenTargets, ATweenWhoseTargetIsDestroyedEndsSilently) {
    enum class Loss { Object, GraphicComponent, ObjectAtOnceFromAnEarlierCallback };
    struct Case {
        Loss loss;
        // Destroying the Graphic alone takes only the fade with it; the move and the probe's tween
        // still have their targets and complete, hence 2 in that case.
        int callbacks;  // of the doomed object's three tweens (move, fade, float of its probe)
    };
    const Case cases[] = {
        {Loss::Object, 0},
        {Loss::GraphicComponent, 2},
        {Loss::ObjectAtOnceFromAnEarlierCallback, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loss));
        SceneTestContext ctx;
        World& w = ctx.World();
        TweenManager& tweens = w.Tweens();
        Object& doomed = w.CreateObject("doomed");
        Graphic& graphic = doomed.AddComponent<Graphic>();
        Probe& probe = doomed.AddComponent<Probe>();
        Transform& keeper = w.CreateObject("keeper").GetTransform();
        int callbacks = 0;
        bool keeperDone = false;
        // Made first, so that its callback runs before the doomed object's tweens in the same pass.
        tweens.MoveLocalX(keeper, 1, 0.2f).OnComplete([&] {
            keeperDone = true;
            if (c.loss == Loss::ObjectAtOnceFromAnEarlierCallback) w.DestroyImmediate(doomed);
        });
        tweens.Move(doomed.GetTransform(), {1, 2, 3}, 1).OnComplete([&] { ++callbacks; });
        engine::Fade(tweens, graphic, 0, 1).OnComplete([&] { ++callbacks; });
        tween_test::TweenValue(tweens, probe, 5, 1).OnComplete([&] { ++callbacks; });
        // The keeper's 0.2 s are 12 frames, so its callback runs in the last of these steps. In
        // the third case the doomed object is then gone while its own tweens are still waiting for
        // their turn in that pass.
        ctx.Step(12);
        if (c.loss == Loss::Object) w.Destroy(doomed);
        if (c.loss == Loss::GraphicComponent) w.Destroy(graphic);
        // Runs well past frame 60, where the one-second tweens would complete, so a callback that
        // still fires is counted.
        ctx.Step(80);
        EXPECT_TRUE(keeperDone);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(tweens.Count(), 0);
    }
}

// A level pauses its runner's path tween and is then unloaded: the tween must not outlive its target
// (memory would grow by one path a level).
TEST(TweenTargets, ATweenLetsGoOfItsDestroyedTargetWhateverItsState) {
    enum class Held { Running, Paused, PausedBeforeItStarted };
    for (Held held : {Held::Running, Held::Paused, Held::PausedBeforeItStarted}) {
        SCOPED_TRACE(static_cast<int>(held));
        SceneTestContext ctx;
        World& w = ctx.World();
        TweenManager& tweens = w.Tweens();
        Object& doomed = w.CreateObject("doomed");
        Transform& target = doomed.GetTransform();
        // A weak pointer does not keep the token alive. It expires once no shared owner is left,
        // so a tween still holding on to its target would show up here.
        std::weak_ptr<void> life = target.LifeToken();
        // Ten seconds are 600 frames, far more than this test runs, so the tween cannot disappear
        // by simply finishing.
        tweens.Path(target, {{1, 0, 0}, {2, 0, 1}}, 10);
        // Paused before any frame has run, so the tween has never advanced when its target goes.
        if (held == Held::PausedBeforeItStarted) tweens.Pause(target);
        ctx.Step(5);
        if (held == Held::Paused) tweens.Pause(target);
        w.Destroy(doomed);
        ctx.Step(2);
        EXPECT_TRUE(life.expired());
        // Paused tweens are part of the count, so zero shows that the paused ones were dropped as
        // well.
        EXPECT_EQ(tweens.Count(), 0);
    }
}

TEST(TweenCallbacks, AKillOrPauseFromACallbackStopsLaterTweensInTheSamePass) {
    enum class Action { Kill, Pause };
    struct Case {
        Action action;
        bool sameTarget;  // the later tween has the callback's own target
    };
    const Case cases[] = {
        {Action::Kill, false}, {Action::Kill, true}, {Action::Pause, false}, {Action::Pause, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.action) << " " << c.sameTarget);
        SceneTestContext ctx;
        World& w = ctx.World();
        TweenManager& tweens = w.Tweens();
        Transform& first = w.CreateObject("first").GetTransform();
        // Binds to an existing Transform either way; with the same target, the callback acts on
        // the object whose own tween is just completing.
        Transform& later = c.sameTarget ? first : w.CreateObject("later").GetTransform();
        int firstDone = 0;
        bool laterDone = false;
        // Ten frames long and made first, so in the tenth pass its callback runs before the later
        // tween takes its step.
        tweens.Scale(first, glm::vec3(2), 10.0f / 60).OnComplete([&] {
            ++firstDone;
            if (c.action == Action::Kill)
                tweens.Kill(later);
            else
                tweens.Pause(later);
        });
        tweens.MoveLocalX(later, 1, 1).SetEase(Ease::Linear).OnComplete([&] { laterDone = true; });
        ctx.Step(10);
        EXPECT_EQ(firstDone, 1);
        EXPECT_EQ(first.LocalScale(), glm::vec3(2));
        // The later tween did not take its tenth step.
        EXPECT_NEAR(later.LocalPosition().x, 9.0f / 60, 1e-5f);
        // With a shared target, 1 also shows that the finished scale no longer counts; only the
        // paused move is left.
        EXPECT_EQ(tweens.Count(later), c.action == Action::Pause ? 1 : 0);

        // Resumes the paused move, which needs 51 more frames and gets 60. After a kill there is
        // nothing to resume, so the same call must not bring the tween back.
        tweens.Play(later);
        ctx.Step(60);
        EXPECT_EQ(laterDone, c.action == Action::Pause);
        EXPECT_EQ(firstDone, 1);
    }
}

TEST(TweenCallbacks, ACallbackMayKillItsTargetAndChainANewTweenOfIt) {
    SceneTestContext ctx;
    World& w = ctx.World();
    TweenManager& tweens = w.Tweens();
    Transform& t = w.CreateObject("t").GetTransform();
    std::vector<std::string> log;
    std::uint64_t chainedAt = 0, chainDone = 0;
    tweens.Scale(t, glm::vec3(3), 2).OnComplete([&] { log.push_back("scale"); });
    tweens.MoveLocalX(t, 1, 10.0f / 60).OnComplete([&] {
        log.push_back("first");
        // Runs from inside the callback of one of this target's own tweens. The new tween has to
        // be made after this call, or it would be killed along with the rest.
        tweens.Kill(t);  // also the running scale, which must not complete
        chainedAt = w.GetTime().frameCount;
        tweens.MoveLocalX(t, 4, 10.0f / 60).SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("chained");
            chainDone = w.GetTime().frameCount;
        });
    });
    ctx.Step(10);
    // Still exactly at the first tween's end: the chained tween was made during this pass and does
    // not advance in it.
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_EQ(tweens.Count(t), 1);
    ctx.Step();
    // Started from the first tween's end, one frame in.
    EXPECT_NEAR(t.LocalPosition().x, 1.3f, 1e-5f);
    ctx.Step(30);
    EXPECT_EQ(chainDone, chainedAt + 10);
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "chained"}));
    // Together with the missing "scale" entry in the log, this shows that the plain kill stopped
    // the scale where it was instead of jumping to its end.
    EXPECT_LT(t.LocalScale().x, 3.0f);
}

TEST(TweenCallbacks, KillWithCompleteRunsCallbacksThatChangeTheSameTarget) {
    SceneTestContext ctx;
    World& w = ctx.World();
    TweenManager& tweens = w.Tweens();
    Transform& t = w.CreateObject("t").GetTransform();
    std::vector<std::string> log;
    // Made before the scale, so a completing kill reaches this tween first and its callback can
    // still stop the scale.
    tweens.MoveLocalX(t, 1, 1).OnComplete([&] {
        log.push_back("move");
        // Stops the scale before its turn to complete, and starts a new tween of the same target.
        tweens.Kill(t);
        tweens.MoveLocalY(t, 2, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("new"); });
    });
    tweens.Scale(t, glm::vec3(5), 1).OnComplete([&] { log.push_back("scale"); });
    ctx.Step(6);
    // Kept for an exact comparison: the scale must stay at the value of its sixth frame even
    // though the outer kill asks for completion.
    float scaleBefore = t.LocalScale().x;

    tweens.Kill(t, true);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_EQ(t.LocalScale().x, scaleBefore);
    // The one left is the Y move made inside the callback. The outer kill must not reach it,
    // although it has the same target and was made while that kill was still running.
    EXPECT_EQ(tweens.Count(t), 1);
    ctx.Step(30);
    EXPECT_EQ(t.LocalPosition().y, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "new"}));
}

}  // namespace
