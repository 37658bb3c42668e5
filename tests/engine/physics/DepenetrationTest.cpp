/*
 * Checks how one physics step moves overlapping bodies apart and what it reports while doing so.
 * Unit boxes start slightly inside static, kinematic or dynamic ones, so the expected positions
 * follow from the box faces by simple sums. A scene is set up in full before `Step`, because the
 * step is what moves the bodies; positions are then read back from the transforms, and reports
 * from the journal or the recorders. Nothing pulls the bodies down here: a dynamic box inside a
 * trigger is expected to keep its height.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

using testing_support::PhysicsScene;
using testing_support::Reports;
using Body = PhysicsScene::Body;

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << ", axis " << i;
}

// With the last two fields left at their defaults this is a solid collider without a rigidbody,
// which is why `kFloor` and `kWall` list position and size alone.
struct Obstacle {
    glm::vec3 position;
    glm::vec3 size;
    Body body = Body::None;
    bool trigger = false;
};

// Floor top at y = 0; wall face at x = 0.5.
const Obstacle kFloor{{0, -0.5f, 0}, {10, 1, 10}};
// A unit box at x = 0.1 reaches to 0.6, which is 0.1 past this face, so the corner cases expect it
// back at x = 0.
const Obstacle kWall{{1, 0, 0}, {1, 4, 4}};

TEST(Depenetration, PushesADynamicBodyOutAlongTheNormalKeepingFrozenAxes) {
    struct Case {
        const char* name;
        std::vector<Obstacle> obstacles;
        Body body;
        // A bit set: 4 holds y, and the "x and z only" case leaves 4 out, so the upward push still
        // applies there.
        int constraints;
        glm::vec3 start;
        glm::vec3 expected;
    };
    // A unit box at y = 0.4 has its underside at -0.1, so the push is 0.1 and ends at 0.5. The two
    // floor boxes both call for that push, yet the result is 0.5 and not 0.6: equal pushes must
    // not add up. A frozen axis drops its own share while the others still move, as in the corner
    // where x goes from 0.1 to 0 and y stays at 0.4.
    const std::vector<Case> cases = {
        {"sunk into the floor", {kFloor}, Body::Dynamic, 0, {0, 0.4f, 0}, {0, 0.5f, 0}},
        {"frozen in y", {kFloor}, Body::Dynamic, 4, {0, 0.4f, 0}, {0, 0.4f, 0}},
        {"frozen in x and z only", {kFloor}, Body::Dynamic, 2 | 8 | 16 | 32 | 64, {0, 0.4f, 0}, {0, 0.5f, 0}},
        {"in a corner", {kFloor, kWall}, Body::Dynamic, 0, {0.1f, 0.4f, 0}, {0, 0.5f, 0}},
        {"in a corner, frozen in y", {kFloor, kWall}, Body::Dynamic, 4, {0.1f, 0.4f, 0.3f}, {0, 0.4f, 0.3f}},
        {"on two floor boxes",
         {{{-0.5f, -0.5f, 0}, {1, 1, 10}}, {{0.5f, -0.5f, 0}, {1, 1, 10}}},
         Body::Dynamic,
         0,
         {0, 0.4f, 0},
         {0, 0.5f, 0}},
        {"on a kinematic platform",
         {{kFloor.position, kFloor.size, Body::Kinematic}},
         Body::Dynamic,
         0,
         {0, 0.4f, 0},
         {0, 0.5f, 0}},
        {"in a trigger",
         {{kFloor.position, kFloor.size, Body::None, true}},
         Body::Dynamic,
         0,
         {0, 0.4f, 0},
         {0, 0.4f, 0}},
        {"kinematic", {kFloor}, Body::Kinematic, 0, {0, 0.4f, 0}, {0, 0.4f, 0}},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        for (std::size_t i = 0; i < c.obstacles.size(); ++i) {
            const Obstacle& o = c.obstacles[i];
            scene.Box("obstacle " + std::to_string(i), o.position, o.size, o.body, o.trigger);
        }
        engine::Object& box = scene.Box("box", c.start, glm::vec3(1), c.body);
        // Has to be set before the first step, which would otherwise push the box along the frozen
        // axis as well.
        box.GetComponent<engine::Rigidbody>()->constraints = c.constraints;
        scene.Step();
        ExpectNear(box.GetTransform().Position(), c.expected, c.name);
        // A second step must change nothing, whether the box was pushed free or still overlaps
        // because it is frozen, kinematic or in a trigger.
        scene.Step();
        ExpectNear(box.GetTransform().Position(), c.expected, std::string(c.name) + ", one step later");
    }
}

TEST(Depenetration, MovesTheBodyOnAnAncestorAndItsOtherColliders) {
    PhysicsScene scene;
    scene.Box("floor", kFloor.position, kFloor.size);
    engine::Object& root = scene.World().CreateObject("root");
    // The body sits on an object without a collider, so the foot's overlap of 0.1 has to move the
    // root, and with it everything below.
    root.AddComponent<engine::Rigidbody>();
    root.GetTransform().SetPosition({0, 0.4f, 0});
    scene.Box("foot", {2, 0.4f, 0}, glm::vec3(1), Body::None, false, &root.GetTransform());
    // Its collider is above the floor: it rides along.
    engine::Object& head =
        scene.Box("head", {2, 3, 0}, glm::vec3(1), Body::None, false, &root.GetTransform());
    scene.Step();
    ExpectNear(root.GetTransform().Position(), {0, 0.5f, 0}, "body");
    // The head's collider went up with the body: a thin trigger just under its new top touches
    // it, one just above its old bottom does not.
    scene.Box("top", {2, 3.55f, 0}, {1, 0.02f, 1}, Body::None, true);
    // The head spans y from 2.5 to 3.5 before the push and from 2.6 to 3.6 after it. The top
    // trigger starts at 3.54 and the bottom one ends at 2.56, so a collider left at the old height
    // would give the opposite answer for both.
    scene.Box("bottom", {2, 2.55f, 0}, {1, 0.02f, 1}, Body::None, true);
    scene.Take();
    Reports heard = scene.Step();
    // Counted instead of comparing the whole list, because the foot and the floor report in this
    // step too.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "top:TriggerEnter(head)"), 1)
        << ::testing::PrintToString(heard);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "bottom:TriggerEnter(head)"), 0)
        << ::testing::PrintToString(heard);
    ExpectNear(head.GetTransform().Position(), {2, 3.1f, 0}, "head");
}

TEST(Depenetration, TwoDynamicBodiesShareTheWayOut) {
    PhysicsScene scene;
    // The centres are 0.8 apart, so the boxes overlap by 0.2 and each one gives way by half of it,
    // 0.1.
    engine::Object& left = scene.Box("left", {-0.4f, 0, 0}, glm::vec3(1), Body::Dynamic);
    engine::Object& right = scene.Box("right", {0.4f, 0, 0}, glm::vec3(1), Body::Dynamic);
    scene.Step();
    ExpectNear(left.GetTransform().Position(), {-0.5f, 0, 0}, "left");
    ExpectNear(right.GetTransform().Position(), {0.5f, 0, 0}, "right");
}

TEST(Depenetration, ReportsTheContactAndKeepsItWhileTheBodyRests) {
    PhysicsScene scene;
    engine::Object& floor = scene.Box("floor", kFloor.position, kFloor.size);
    engine::Object& box = scene.Box("box", {0, 0.4f, 0}, glm::vec3(1), Body::Dynamic);
    EXPECT_EQ(scene.Step(), (Reports{"floor:CollisionEnter(box)", "box:CollisionEnter(floor)"}));

    const auto& boxHeard = box.GetComponent<testing_support::ReportRecorder>()->collisions;
    ASSERT_EQ(boxHeard.size(), 1u);
    EXPECT_EQ(boxHeard[0].GetObject().Name(), "floor");
    EXPECT_EQ(boxHeard[0].rigidbody, nullptr);
    ASSERT_FALSE(boxHeard[0].contacts.empty());
    // Each side gets the contact from its own view: the normal points from the other object toward
    // the hearer, and the point lies on the other's surface. The separation is the depth before
    // the push, although the box has been moved out by the time it is read.
    for (const engine::ContactPoint& p : boxHeard[0].contacts) {
        ExpectNear(p.normal, {0, 1, 0}, "normal toward the box");
        EXPECT_NEAR(p.separation, -0.1f, kTolerance);
        EXPECT_NEAR(p.point.y, 0.0f, kTolerance) << "on the floor's surface";
        EXPECT_LE(std::abs(p.point.x), 0.5f + engine::PhysicsWorld::contactOffset) << "under the box";
    }
    const auto& floorHeard = floor.GetComponent<testing_support::ReportRecorder>()->collisions;
    ASSERT_EQ(floorHeard.size(), 1u);
    EXPECT_EQ(floorHeard[0].rigidbody, box.GetComponent<engine::Rigidbody>());
    for (const engine::ContactPoint& p : floorHeard[0].contacts) {
        ExpectNear(p.normal, {0, -1, 0}, "normal toward the floor");
        EXPECT_NEAR(p.point.y, -0.1f, kTolerance) << "on the box's surface";
    }

    // The box now rests at exactly 0.5 with no overlap left, so the stays rely on touching boxes
    // still counting as a pair.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scene.Step(), (Reports{"floor:CollisionStay(box)", "box:CollisionStay(floor)"}))
            << "step " << i;

    // Lifted by less than the contact offset it still touches; lifted by more it leaves.
    box.GetTransform().SetPosition({0, 0.5f + engine::PhysicsWorld::contactOffset / 2, 0});
    EXPECT_EQ(scene.Step(), (Reports{"floor:CollisionStay(box)", "box:CollisionStay(floor)"}));
    box.GetTransform().SetPosition({0, 0.5f + engine::PhysicsWorld::contactOffset * 2, 0});
    EXPECT_EQ(scene.Step(), (Reports{"floor:CollisionExit(box)", "box:CollisionExit(floor)"}));
    // An exit is recorded as a collision too, but without contact points.
    EXPECT_TRUE(box.GetComponent<testing_support::ReportRecorder>()->collisions.back().contacts.empty());
}

}  // namespace
