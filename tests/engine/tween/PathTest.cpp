/*
 * Checks paths first as bare curves, looked up by distance, and then as tweens that move a
 * Transform in a stepped scene. The curve tests cover end points, length and repeated points. The
 * tween tests cover even speed, easing and locked axes. For even speed, FrameSteps plays a whole
 * path and records the distance moved in each frame, and Unevenness reduces those distances to one
 * number that is compared with a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SceneTestContext.h"
#include "TweenTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathCurve.h"

using engine::AxisLock;
using engine::Ease;
using engine::PathCurve;
using engine::PathOptions;
using engine::Transform;
using testing_support::SceneTestContext;
using tween_test::ExpectNear;

namespace {

bool Finite(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

TEST(PathCurve, PassesThroughItsPointsAndEndsExactlyOnThem) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {5, 2, 3}};
    PathCurve curve(points, 20);
    // Distances below zero or past the length stop at the end points, and the match is exact, not
    // just near.
    EXPECT_EQ(curve.PointAt(0), points.front());
    EXPECT_EQ(curve.PointAt(-1), points.front());
    EXPECT_EQ(curve.PointAt(curve.Length()), points.back());
    EXPECT_EQ(curve.PointAt(curve.Length() + 5), points.back());
    // The straight lines between the points add up to about 8.47; a curve that bends through the
    // same points has to be longer.
    float chords = 0;
    for (std::size_t i = 1; i < points.size(); ++i) chords += glm::length(points[i] - points[i - 1]);
    EXPECT_GT(curve.Length(), chords);
    for (glm::vec3 p : points) {
        float nearest = 1e9f;
        // The curve is scanned in steps of a 20000th of its length, about 0.0004 for a length near
        // 8.5, so a point that lies on the curve is found well within the 2e-3 limit.
        for (int i = 0; i <= 20000; ++i)
            nearest = std::min(
                nearest, glm::length(curve.PointAt(curve.Length() * static_cast<float>(i) / 20000) - p));
        EXPECT_LT(nearest, 2e-3f) << p.x << "," << p.y << "," << p.z;
    }

    // Two points give a straight line: a 3-4-5 triangle of length 5, with its middle at distance
    // 2.5.
    PathCurve line({{0, 0, 0}, {3, 4, 0}}, 5);
    EXPECT_NEAR(line.Length(), 5.0f, 1e-5f);
    ExpectNear(line.PointAt(2.5f), {1.5f, 2, 0});
}

TEST(PathCurve, RepeatedPointsAddNothingAndNeverGiveNaN) {
    // The repeats sit at the start and in the middle. A segment of zero length must neither add
    // length nor lead to a division by zero, so both curves have to agree at every sampled
    // distance.
    PathCurve repeated({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 10);
    PathCurve plain({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 10);
    EXPECT_FLOAT_EQ(repeated.Length(), plain.Length());
    for (int i = 0; i <= 50; ++i) {
        float d = plain.Length() * static_cast<float>(i) / 50;
        ASSERT_TRUE(Finite(repeated.PointAt(d)));
        ExpectNear(repeated.PointAt(d), plain.PointAt(d), 1e-5f);
    }
    // With all points equal the length is zero, and any distance gives that one point.
    PathCurve still({{1, 1, 1}, {1, 1, 1}}, 10);
    EXPECT_EQ(still.Length(), 0.0f);
    EXPECT_EQ(still.PointAt(0.5f), glm::vec3(1));
}

/// Distances moved in each of `frames` frames of a linear path tween from the origin.
std::vector<float> FrameSteps(const std::vector<glm::vec3>& waypoints, const PathOptions& options,
                              int frames) {
    SceneTestContext ctx;
    Transform& t = ctx.World().CreateObject("t").GetTransform();
    // The duration matches the frame count, so 120 frames make a 2 s tween that finishes on the
    // last step. Linear replaces the default out-quad, which would make the steps shrink towards
    // the end.
    ctx.World().Tweens().Path(t, waypoints, static_cast<float>(frames) / 60, options).SetEase(Ease::Linear);
    std::vector<float> steps;
    glm::vec3 before = t.Position();
    for (int i = 0; i < frames; ++i) {
        ctx.Step();
        EXPECT_TRUE(Finite(t.Position()));
        steps.push_back(glm::length(t.Position() - before));
        before = t.Position();
    }
    // A locked axis keeps its starting coordinate, so only an unlocked path is sure to end on its
    // last waypoint.
    if (options.lockPosition == AxisLock::None) {
        EXPECT_EQ(t.Position(), waypoints.back());
    }
    return steps;
}

/// The largest departure of a step from the mean step, as a share of the mean.
float Unevenness(const std::vector<float>& steps) {
    // Steps of 1, 1 and 4 have a mean of 2, and the 4 is off by 2, which gives 1.0. The mean is
    // the divisor, so the object has to move.
    float mean = 0;
    for (float s : steps) mean += s / static_cast<float>(steps.size());
    float worst = 0;
    for (float s : steps) worst = std::max(worst, std::abs(s - mean) / mean);
    return worst;
}

TEST(PathTweens, ALinearPathTweenKeepsAnEvenSpeedOverUnequalSegments) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> waypoints;  // from the origin
        AxisLock lock;
    };
    // The third case starts with a segment of zero length. In the last one y stays put while the
    // waypoints' heights vary widely, so the steps are even only if distance is measured without
    // y.
    const Case cases[] = {
        {"straight, segments 1 and 3", {{1, 0, 0}, {4, 0, 0}}, AxisLock::None},
        {"bent, segments 1, 4 and 6", {{1, 0, 0}, {1, 0, 4}, {7, 1, 4}}, AxisLock::None},
        {"first waypoint at the start", {{0, 0, 0}, {3, 0, 0}, {3, 0, 0.5f}}, AxisLock::None},
        {"climbing with y locked: even on the ground", {{1, 3, 0}, {1, -2, 4}, {7, 9, 4}}, AxisLock::Y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathOptions options;
        options.lockPosition = c.lock;
        EXPECT_LT(Unevenness(FrameSteps(c.waypoints, options, 120)), 0.03f);
        // The arc-length table sets the evenness: one sample per segment walks each segment at the
        // curve's own uneven pace.
        options.resolution = 1;
        EXPECT_GT(Unevenness(FrameSteps(c.waypoints, options, 120)), 0.3f);
    }
}

TEST(PathTweens, TheEaseMapsTimeToDistanceAlongThePath) {
    SceneTestContext ctx;
    Transform& t = ctx.World().CreateObject("t").GetTransform();
    ctx.World().Tweens().Path(t, {{1, 0, 0}, {4, 0, 0}}, 1);  // default ease: out-quad
    // Half the time is 0.75 of the distance with out-quad, and 0.75 of this straight path of
    // length 4 is x = 3.
    ctx.Step(30);
    ExpectNear(t.Position(), {3, 0, 0}, 1e-3f);
}

TEST(PathTweens, ALockedAxisIsNeverChangedByThePath) {
    for (AxisLock lock : {AxisLock::Y, AxisLock::X | AxisLock::Z}) {
        SCOPED_TRACE(static_cast<int>(lock));
        SceneTestContext ctx;
        Transform& t = ctx.World().CreateObject("t").GetTransform();
        // The start differs from the waypoints on the locked axes, so a path that wrote to them
        // would show.
        t.SetPosition({0.5f, 1, 2});
        PathOptions options;
        options.lockPosition = lock;
        // The rotation lock is separate from the position lock: in the Y case x and z still have
        // to travel to 6.
        options.lockRotation = AxisLock::X | AxisLock::Z;
        ctx.World().Tweens().Path(t, {{2, 5, 0}, {4, -3, 2}, {6, 0, 6}}, 1, options).SetEase(Ease::Linear);
        // Only the locked entries of this copy are compared; the free ones go stale as the path
        // moves.
        glm::vec3 held = t.Position();
        for (int frame = 1; frame <= 60; ++frame) {
            if (frame == 20) {
                // Another writer moves the locked coordinates; the path leaves them there.
                for (int axis = 0; axis < 3; ++axis)
                    if (engine::Locks(lock, axis)) held[axis] = 7;
                // Only the locked coordinates are replaced, so the free ones stay where the path
                // put them.
                glm::vec3 p = t.Position();
                for (int axis = 0; axis < 3; ++axis)
                    if (engine::Locks(lock, axis)) p[axis] = held[axis];
                t.SetPosition(p);
            }
            ctx.Step();
            for (int axis = 0; axis < 3; ++axis)
                if (engine::Locks(lock, axis)) {
                    ASSERT_EQ(t.Position()[axis], held[axis]) << "frame " << frame;
                }
        }
        glm::vec3 expected;
        // Locked axes end at the 7 written in frame 20 and free ones at the last waypoint: (6, 7,
        // 6) with Y locked, (7, 0, 7) with X and Z locked.
        for (int axis = 0; axis < 3; ++axis)
            expected[axis] = engine::Locks(lock, axis) ? 7.0f : glm::vec3(6, 0, 6)[axis];
        EXPECT_EQ(t.Position(), expected);
    }
}

}  // namespace
