/*
 * Checks which overlapping boxes report to each other, and with which kind of event. A pair with a
 * trigger in it needs a rigidbody on at least one side, kinematic or dynamic; a pair of solids
 * needs a dynamic one; colliders that share a body make no pair at all. Both objects of a pair
 * report, the one created first leading.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using testing_support::PhysicsScene;
using testing_support::Reports;
using Body = PhysicsScene::Body;

namespace {

TEST(TriggerReports, KinematicMoverPassingThroughAStaticTriggerEntersStaysAndExitsStepByStep) {
    // The zone spans x in [-1, 1]; the mover is 1 wide, so it touches while its centre is within
    // 1.5 (plus the contact offset).
    struct Frame {
        float x;
        Reports expected;
    };
    // One scene runs through the whole table, so what a frame expects depends on the frame before
    // it. At -1.6 the mover's right side is at -1.1, still 0.1 short of the zone; at -1.2 it is at
    // -0.7, inside. The jump from 3 back to 0.5 has to begin with an enter, since the exit closed
    // the earlier pair.
    const std::vector<Frame> frames = {
        {-3.0f, {}},
        {-1.6f, {}},
        {-1.2f, {"zone:TriggerEnter(mover)", "mover:TriggerEnter(zone)"}},
        {0.0f, {"zone:TriggerStay(mover)", "mover:TriggerStay(zone)"}},
        {1.2f, {"zone:TriggerStay(mover)", "mover:TriggerStay(zone)"}},
        {1.6f, {"zone:TriggerExit(mover)", "mover:TriggerExit(zone)"}},
        {3.0f, {}},
        {0.5f, {"zone:TriggerEnter(mover)", "mover:TriggerEnter(zone)"}},
    };
    PhysicsScene scene;
    scene.Box("zone", {0, 0, 0}, {2, 2, 2}, Body::None, true);
    engine::Object& mover = scene.Box("mover", {-3, 0, 0}, glm::vec3(1), Body::Kinematic);
    for (const Frame& f : frames) {
        mover.GetTransform().SetPosition({f.x, 0, 0});
        EXPECT_EQ(scene.Step(), f.expected) << "mover at x " << f.x;
    }
}

TEST(TriggerReports, WhichPairsReportDependsOnBodiesAndTriggers) {
    struct Case {
        const char* name;
        Body firstBody;
        bool firstTrigger;
        Body secondBody;
        bool secondTrigger;
        const char* moment;  // null: no reports at all
    };
    const Case cases[] = {
        {"static trigger, static solid", Body::None, true, Body::None, false, nullptr},
        {"static triggers", Body::None, true, Body::None, true, nullptr},
        {"static trigger, kinematic solid", Body::None, true, Body::Kinematic, false, "TriggerEnter"},
        {"kinematic trigger, static solid", Body::Kinematic, true, Body::None, false, "TriggerEnter"},
        {"static trigger, dynamic solid", Body::None, true, Body::Dynamic, false, "TriggerEnter"},
        {"kinematic triggers", Body::Kinematic, true, Body::Kinematic, true, "TriggerEnter"},
        {"static solids", Body::None, false, Body::None, false, nullptr},
        {"kinematic solid, static solid", Body::Kinematic, false, Body::None, false, nullptr},
        {"kinematic solids", Body::Kinematic, false, Body::Kinematic, false, nullptr},
        {"dynamic solid, static solid", Body::Dynamic, false, Body::None, false, "CollisionEnter"},
        {"kinematic solid, dynamic solid", Body::Kinematic, false, Body::Dynamic, false, "CollisionEnter"},
        {"dynamic solids", Body::Dynamic, false, Body::Dynamic, false, "CollisionEnter"},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        scene.Box("first", {0, 0, 0}, glm::vec3(1), c.firstBody, c.firstTrigger);
        // Overlaps the first box from x = 0 to 0.5, so a silent case is down to its bodies and
        // triggers and not to distance.
        scene.Box("second", {0.5f, 0, 0}, glm::vec3(1), c.secondBody, c.secondTrigger);
        Reports expected;
        // A null moment leaves `expected` empty, which makes the comparison below demand silence.
        if (c.moment)
            expected = {std::string("first:") + c.moment + "(second)",
                        std::string("second:") + c.moment + "(first)"};
        EXPECT_EQ(scene.Step(), expected) << c.name;
    }
}

TEST(TriggerReports, CollidersOfOneBodyNeverPair) {
    PhysicsScene scene;
    engine::Object& body = scene.Box("body", {0, 0, 0}, glm::vec3(1), Body::Kinematic, true);
    scene.Box("part", {0.2f, 0, 0}, glm::vec3(1), Body::None, true, &body.GetTransform());
    // All three boxes overlap one another and two are triggers, so each pairing would report if
    // the parts had bodies of their own. They are silent because the parent's rigidbody is the
    // only one and serves all three.
    scene.Box("solid part", {-0.2f, 0, 0}, glm::vec3(1), Body::None, false, &body.GetTransform());
    EXPECT_EQ(scene.Step(), Reports{});
}

}  // namespace
