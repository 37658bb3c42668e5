/*
 * Checks the tweens that move, scale, turn and hop a Transform, in world space and in the parent's
 * space. A test builds its own SceneTestContext, asks the world's TweenManager for a tween, steps
 * the scene and compares the Transform with values worked out by hand. The numbers rest on 60
 * steps making one second, so 30 steps into a one-second linear tween is exactly half way. The
 * Transform has to be in its starting pose before the tween is made, because the start is taken at
 * that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "SceneTestContext.h"
#include "TweenTestSupport.h"
#include "engine/core/Transform.h"

using engine::Ease;
using engine::Transform;
using engine::TweenHandle;
using engine::TweenManager;
using engine::World;
using testing_support::SceneTestContext;
using tween_test::ExpectNear;
using tween_test::Probe;

namespace {

/// A child whose parent is moved, turned and scaled, so that world and local values differ.
Transform& MakeChild(World& w) {
    // The child's world position follows from these numbers: local (0, 0, 1) is scaled by 2 to (0,
    // 0, 2), turned 90 degrees about Y to (2, 0, 0), then shifted by 10 to (12, 0, 0). The "move"
    // case below starts from that value, so changing the parent means changing the tables too.
    Transform& parent = w.CreateObject("parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(glm::vec3(2));
    Transform& child = w.CreateObject("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    return child;
}

/// `degrees` minus `from`, wrapped into (-180, 180].
float AngleFrom(float from, float degrees) {
    // fmod keeps the sign of its first argument, so the result can lie anywhere between -360 and
    // 360 and needs a correction from either side. From 350 to 10 gives -340, which becomes 20;
    // from 10 to 350 gives 340, which becomes -20.
    float d = std::fmod(degrees - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TEST(TransformTweens, PositionAndScaleTweensMoveInTheirOwnSpace) {
    struct Case {
        const char* name;
        std::function<TweenHandle(TweenManager&, Transform&)> make;
        // Reads the same property that `make` animates, in the same space, so one loop body can
        // check all the cases.
        std::function<glm::vec3(const Transform&)> read;
        glm::vec3 start;
        glm::vec3 end;
    };
    const Case cases[] = {
        {"move",
         [](TweenManager& m, Transform& t) {
             return m.Move(t, {12, 4, -2}, 1);
         },
         [](const Transform& t) { return t.Position(); },
         {12, 0, 0},
         {12, 4, -2}},
        {"move local",
         [](TweenManager& m, Transform& t) {
             return m.MoveLocal(t, {1, 2, 3}, 1);
         },
         [](const Transform& t) { return t.LocalPosition(); },
         {0, 0, 1},
         {1, 2, 3}},
        {"scale",
         [](TweenManager& m, Transform& t) {
             return m.Scale(t, {3, 0.5f, 1}, 1);
         },
         [](const Transform& t) { return t.LocalScale(); },
         {1, 1, 1},
         {3, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneTestContext ctx;
        Transform& child = MakeChild(ctx.World());
        // Confirms the table's start before anything moves; the half-way value below is computed
        // from it and would mean little if the scene were set up differently.
        ExpectNear(c.read(child), c.start);
        c.make(ctx.World().Tweens(), child).SetEase(Ease::Linear);
        ctx.Step(30);
        // Linear easing makes half time the plain average: the world move passes (12, 2, -1) and
        // the scale passes (2, 0.75, 1).
        ExpectNear(c.read(child), (c.start + c.end) * 0.5f);
        ctx.Step(30);
        ExpectNear(c.read(child), c.end);
        EXPECT_FALSE(ctx.World().Tweens().IsTweening(child));
    }
}

TEST(TransformTweens, AnAxisTweenLeavesTheOtherAxesToWhateverSetsThem) {
    using AxisTween = TweenHandle (TweenManager::*)(Transform&, float, float);
    // The order must match glm's component indices, since `axis` selects both the function here
    // and the component that is checked.
    const AxisTween tweensByAxis[] = {&TweenManager::MoveLocalX, &TweenManager::MoveLocalY,
                                      &TweenManager::MoveLocalZ};
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        SceneTestContext ctx;
        World& w = ctx.World();
        Transform& t = w.CreateObject("t").GetTransform();
        // Three different start values show a mixed-up axis, and they let the start be computed as
        // axis + 1 further down.
        t.SetLocalPosition({1, 2, 3});
        // Another writer moves the other two axes every frame, before the tween phase.
        Probe& writer = t.Owner().AddComponent<Probe>();
        writer.onUpdate = [&] {
            // Reading the whole position and changing two components leaves the tweened axis as
            // the tween last set it.
            glm::vec3 p = t.LocalPosition();
            for (int other = 0; other < 3; ++other)
                if (other != axis) p[other] = 0.5f * static_cast<float>(w.GetTime().frameCount);
            t.SetLocalPosition(p);
        };
        (w.Tweens().*tweensByAxis[axis])(t, 9, 1).SetEase(Ease::Linear);
        ctx.Step(30);
        glm::vec3 p = t.LocalPosition();
        float start = static_cast<float>(axis + 1);
        // After 30 frames the writer has set 0.5 * 30 = 15 on its two axes, while the tweened axis
        // is half way to 9, for instance (1 + 9) / 2 = 5 for X. A tween that wrote back a whole
        // stored vector would put the other axes back to their old values and miss the 15.
        for (int other = 0; other < 3; ++other)
            EXPECT_NEAR(p[other], other == axis ? (start + 9) / 2 : 15.0f, 1e-5f) << "axis " << other;
    }
}

TEST(TransformTweens, EulerRotationTurnsEachAngleTheShortestWay) {
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
        glm::vec3 middle;
        bool local;
    };
    // The middles follow the short arc on each axis separately. From (200, 40) to (30, 10) in Y
    // and Z the turns are -170 and -30, giving 115 and 25. From (90, 20) to (300, 340) they are
    // -150 and -40, giving 15 and 0. X stays 0 throughout and is not checked.
    const Case cases[] = {
        {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}, false},   {{0, 10, 0}, {0, 350, 0}, {0, 0, 0}, false},
        {{0, 0, 30}, {0, 0, 300}, {0, 0, 345}, false}, {{0, 200, 40}, {0, 30, 10}, {0, 115, 25}, false},
        {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}, true},    {{0, 90, 20}, {0, 300, 340}, {0, 15, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.y << "," << c.from.z << " -> " << c.to.y << "," << c.to.z << " " << c.local);
        SceneTestContext ctx;
        Transform& child = MakeChild(ctx.World());
        auto read = [&] { return c.local ? child.LocalEulerAngles() : child.EulerAngles(); };
        if (c.local) {
            child.SetLocalEulerAngles(c.from);
            ctx.World().Tweens().LocalRotate(child, c.to, 1).SetEase(Ease::Linear);
        } else {
            child.SetEulerAngles(c.from);
            ctx.World().Tweens().Rotate(child, c.to, 1).SetEase(Ease::Linear);
        }
        for (int frame = 1; frame <= 60; ++frame) {
            ctx.Step();
            glm::vec3 now = read();
            // Every angle stays on the short arc from its start to its end.
            for (int axis : {1, 2}) {
                float along = AngleFrom(c.from[axis], now[axis]);
                float arc = AngleFrom(c.from[axis], c.to[axis]);
                // The first check limits how far the angle has gone, the second its direction: the
                // product turns negative when the angle leaves its start on the wrong side. For
                // 350 to 10 the arc is 20, so a turn the long way round through 180 fails both.
                EXPECT_LE(std::abs(along), std::abs(arc) + 1e-2f) << "frame " << frame << " axis " << axis;
                EXPECT_GE(along * arc, -1e-2f) << "frame " << frame << " axis " << axis;
            }
            if (frame == 30) {
                // Compared as a wrapped difference, because an angle expected at 0 may just as
                // well be read as 359.999.
                for (int axis : {1, 2}) EXPECT_NEAR(AngleFrom(c.middle[axis], now[axis]), 0.0f, 1e-2f);
            }
        }
        for (int axis : {1, 2}) EXPECT_NEAR(AngleFrom(c.to[axis], read()[axis]), 0.0f, 1e-2f);
    }
}

TEST(TransformTweens, QuaternionRotationSlerpsTheShortestWay) {
    // Both the sine and the cosine of 45 degrees, which is half of the first case's 90.
    const float half = std::sqrt(0.5f);
    struct Case {
        float degreesAboutY;
        glm::vec3 middleForward;  // in the rotation's own space
        bool local;
    };
    // Turning (0, 0, 1) by an angle a about Y gives (sin a, 0, cos a). Half of 120 degrees is 60,
    // hence (0.866, 0, 0.5).
    const Case cases[] = {
        {90, {half, 0, half}, false},
        {270, {-half, 0, half}, false},  // -90 is shorter
        {120, {0.5f * std::sqrt(3.0f), 0, 0.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degreesAboutY << " " << c.local);
        SceneTestContext ctx;
        Transform& child = MakeChild(ctx.World());
        // glm's constructor takes w first, so this is the identity. Under the turned parent, an
        // identity world rotation is not an identity local one, which is why the local case sets
        // its own start afterwards.
        child.SetRotation(glm::quat(1, 0, 0, 0));
        if (c.local) child.SetLocalRotation(glm::quat(1, 0, 0, 0));
        glm::quat to = glm::angleAxis(glm::radians(c.degreesAboutY), glm::vec3(0, 1, 0));
        auto rotation = [&] { return c.local ? child.LocalRotation() : child.Rotation(); };
        if (c.local)
            ctx.World().Tweens().LocalRotate(child, to, 1).SetEase(Ease::Linear);
        else
            ctx.World().Tweens().Rotate(child, to, 1).SetEase(Ease::Linear);
        ctx.Step(30);
        ExpectNear(rotation() * glm::vec3(0, 0, 1), c.middleForward);
        ctx.Step(30);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // ignored. It matters for 270 degrees, where w is cos 135 and thus negative: a slerp along
        // the short way may end at the negated target.
        EXPECT_NEAR(std::abs(glm::dot(rotation(), to)), 1.0f, 1e-5f);
    }
}

TEST(TransformTweens, LookAtTurnsTowardThePointWithWorldUpKeptUp) {
    SceneTestContext ctx;
    Transform& t = ctx.World().CreateObject("t").GetTransform();
    t.SetPosition({1, 0, 1});
    t.SetEulerAngles({0, 0, 40});  // rolled: the tween must take the roll out
    glm::vec3 point{1, 3, 6};
    // The point lies (0, 3, 5) away, so the tween has to pitch the object as well as remove its
    // roll.
    glm::vec3 wanted = glm::normalize(point - t.Position());
    glm::quat start = t.Rotation();
    ctx.World().Tweens().LookAt(t, point, 1).SetEase(Ease::Linear);
    ctx.Step(30);
    glm::quat middle = t.Rotation();
    ctx.Step(30);
    ExpectNear(t.Forward(), wanted);
    // A level right axis means no roll is left, but that also holds upside down; the check on the
    // up axis rules that out.
    EXPECT_NEAR(t.Right().y, 0.0f, 1e-5f);
    EXPECT_GT(t.Up().y, 0.0f);
    // Half way round at half time.
    EXPECT_NEAR(glm::angle(glm::inverse(start) * middle), glm::angle(glm::inverse(middle) * t.Rotation()),
                1e-3f);
}

TEST(TransformTweens, JumpHopsTheGivenHeightAndNumberOfTimesAboveTheWay) {
    struct Case {
        int jumps;
        float height;
        // An offset from the start position, not a world position.
        glm::vec3 end;
    };
    // Peaks in the middle of each hop fall on whole frames: frame 30 for one jump, 15 and 45 for
    // two, 10, 30 and 50 for three. The tight tolerance on the highest point relies on this, so a
    // jump count that does not divide 30 would need a looser one.
    const Case cases[] = {{1, 2, {4, 0, 0}}, {2, 1.5f, {4, 1, -2}}, {3, 0.5f, {0, 3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        SceneTestContext ctx;
        Transform& t = ctx.World().CreateObject("t").GetTransform();
        glm::vec3 start{1, 1, 1};
        glm::vec3 end = start + c.end;
        t.SetPosition(start);
        ctx.World().Tweens().Jump(t, end, c.height, c.jumps, 1).SetEase(Ease::Linear);
        int peaks = 0;
        float highest = 0, before = 0;
        bool rising = true;
        for (int frame = 1; frame <= 60; ++frame) {
            ctx.Step();
            // The straight line from start to end at this frame; the hop is whatever height the
            // object has above it, even when the end is higher or lower than the start.
            glm::vec3 way = start + (end - start) * (static_cast<float>(frame) / 60);
            glm::vec3 p = t.Position();
            EXPECT_NEAR(p.x, way.x, 1e-4f);
            EXPECT_NEAR(p.z, way.z, 1e-4f);
            float above = p.y - way.y;
            EXPECT_GE(above, -1e-4f);
            highest = std::max(highest, above);
            // A peak is counted on the first falling frame after a rising one. Touching down
            // between two hops is not counted, since `rising` is already false there.
            if (rising && above < before) ++peaks;
            rising = above > before;
            before = above;
        }
        EXPECT_EQ(peaks, c.jumps);
        EXPECT_NEAR(highest, c.height, 1e-4f);
        EXPECT_EQ(t.Position(), end);
    }
}

TEST(TransformTweens, JumpEasesItsWayButNotItsHops) {
    SceneTestContext ctx;
    Transform& t = ctx.World().CreateObject("t").GetTransform();
    ctx.World().Tweens().Jump(t, {4, 0, 0}, 2, 1, 1);  // default ease: out-quad
    ctx.Step(30);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so X is at 3 of 4. Y is at the full height of
    // 2, which the hop reaches at half of the plain time; with eased time it would already be past
    // its peak.
    ExpectNear(t.Position(), {3, 2, 0});
}

}  // namespace
