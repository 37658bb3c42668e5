/*
 * Checks rotation conventions, parent and child placement, sibling order and change tracking of
 * transforms. Expected positions follow from chaining scale, rotation and translation from parent
 * to child, and are compared with a tolerance because the rotations go through floating-point
 * quaternions. Setters act at once, so the world serves as a factory for objects and is never
 * stepped.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "SceneTestContext.h"
#include "engine/core/Transform.h"

using engine::Object;
using engine::Transform;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, EulerAnglesRoundTripAndTurnForwardTheEngineWay) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // Forward is +z. A yaw of 90 turns it to +x and a pitch of 90 points it down. For {30, 45, 10}
    // the result is (sin 45 × cos 30, -sin 30, cos 45 × cos 30) = (0.6124, -0.5, 0.6124); the roll
    // of 10 turns about forward and leaves it alone.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}},
        {{0, 270, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},
        {{30, 45, 10}, {0.6124f, -0.5f, 0.6124f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        glm::quat q = engine::EulerToQuat(c.euler);
        ExpectNear(q * glm::vec3(0, 0, 1), c.forward);
        // The angles must come back in the same form, 270 and not -90. They are in degrees, hence
        // the wider tolerance.
        ExpectNear(engine::QuatToEuler(q), c.euler, 1e-2f);
    }
}

TEST(Transform, WorldPlacementFollowsParentAndSurvivesReparenting) {
    testing_support::SceneTestContext ctx;
    auto& w = ctx.World();
    Transform& parent = w.CreateObject("parent").GetTransform();
    Transform& child = w.CreateObject("child", &parent).GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // The child's offset (0, 0, 1) is doubled by the scale and turned to +x by the yaw, giving (2,
    // 0, 0), which is added to the parent's (10, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});

    Transform& other = w.CreateObject("other").GetTransform();
    other.SetLocalPosition({0, 5, 0});
    // Without a second argument the world placement is kept and the local values are recomputed:
    // (12, 0, 0) - (0, 5, 0) = (12, -5, 0). The scale of 2 once inherited becomes the child's own.
    child.SetParent(&other);
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.LocalPosition(), {12, -5, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});

    // Passing false keeps the local values instead, so the child moves in the world.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {12, -5, 0});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
}

TEST(Transform, SiblingOrder) {
    testing_support::SceneTestContext ctx;
    auto& w = ctx.World();
    Transform& parent = w.CreateObject("p").GetTransform();
    Transform& a = w.CreateObject("a", &parent).GetTransform();
    Transform& b = w.CreateObject("b", &parent).GetTransform();
    Transform& c = w.CreateObject("c", &parent).GetTransform();
    // The order goes from a, b, c to c, a, b here, and to c, b, a once a is moved last.
    c.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &c);
    a.SetAsLastSibling();
    EXPECT_EQ(parent.Children(), (std::vector<Transform*>{&c, &b, &a}));
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    EXPECT_EQ(parent.Find("b"), &b);
}

TEST(Transform, LookAtTranslateAndRotate) {
    testing_support::SceneTestContext ctx;
    Transform& t = ctx.World().CreateObject("t").GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    t.LookAt({5, 0, 1});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
    t.Translate({0, 0, 2});  // own space: along +x now
    ExpectNear(t.Position(), {3, 0, 1});
    t.Translate({0, 1, 0}, engine::Space::World);
    ExpectNear(t.Position(), {3, 1, 1});
    // Turning back by 90 degrees takes forward from +x to +z again.
    t.Rotate({0, -90, 0});
    ExpectNear(t.Forward(), {0, 0, 1});
}

TEST(Transform, VersionMovesWithAnyAncestor) {
    testing_support::SceneTestContext ctx;
    auto& w = ctx.World();
    Transform& root = w.CreateObject("r").GetTransform();
    // An object sits between root and leaf, so the change has to pass through more than one level.
    Transform& leaf = w.CreateObject("l", &w.CreateObject("m", &root).GetTransform()).GetTransform();
    auto before = leaf.Version();
    root.SetLocalPosition({1, 2, 3});
    // Only a difference is required; the test relies on neither the size nor the direction of the
    // change.
    EXPECT_NE(leaf.Version(), before);
    ExpectNear(leaf.Position(), {1, 2, 3});
}

}  // namespace
