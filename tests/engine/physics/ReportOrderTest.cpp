/*
 * Pins down the sequence in which one step delivers its reports, by comparing everything heard
 * with an expected list. Exits go before enters and enters before stays; within one kind, pairs
 * follow the order in which their colliders were created, and the earlier object of a pair hears
 * first. The order of the `Box` calls is therefore part of what each test expects.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using engine::Object;
using testing_support::PhysicsScene;
using testing_support::Reports;
using Body = PhysicsScene::Body;

namespace {

TEST(ReportOrder, PairsGoInTheOrderTheirCollidersJoinedWhateverTheirPlaces) {
    PhysicsScene scene;
    // Joined in this order, placed in another: c lies left of a, b right of the zone.
    scene.Box("a", {0.5f, 0, 0}, glm::vec3(1), Body::Kinematic);
    scene.Box("zone", {0, 0, 0}, glm::vec3(2), Body::None, true);
    // Overlaps `a` from x = 0.5 to 1, but two kinematic solids make no pair, so only the zone's
    // pairs show up.
    scene.Box("b", {1, 0, 0}, glm::vec3(1), Body::Kinematic);
    scene.Box("c", {-1, 0, 0}, glm::vec3(1), Body::Kinematic);
    EXPECT_EQ(scene.Step(), (Reports{"a:TriggerEnter(zone)", "zone:TriggerEnter(a)",  //
                                     "zone:TriggerEnter(b)", "b:TriggerEnter(zone)",  //
                                     "zone:TriggerEnter(c)", "c:TriggerEnter(zone)"}));
}

TEST(ReportOrder, ExitsComeBeforeEntersAndEntersBeforeStays) {
    PhysicsScene scene;
    scene.Box("hall", {0, 0, 0}, {10, 10, 10}, Body::None, true);
    scene.Box("kitchen", {2, 0, 0}, glm::vec3(2), Body::None, true);
    scene.Box("study", {-2, 0, 0}, glm::vec3(2), Body::None, true);
    Object& walker = scene.Box("walker", {-2, 0, 0}, glm::vec3(0.5f), Body::Kinematic);
    scene.Step();
    // One step takes the walker from the study to the kitchen, inside the hall all along.
    walker.GetTransform().SetPosition({2, 0, 0});
    // By creation order alone the list would run hall, kitchen, study. It runs the other way
    // round, which shows that the kind of report outranks that order.
    EXPECT_EQ(scene.Step(), (Reports{"study:TriggerExit(walker)", "walker:TriggerExit(study)",
                                     "kitchen:TriggerEnter(walker)", "walker:TriggerEnter(kitchen)",
                                     "hall:TriggerStay(walker)", "walker:TriggerStay(hall)"}));
}

TEST(ReportOrder, ABodyOnAnAncestorHearsAfterTheColliderObjectAndEachPairSeparately) {
    PhysicsScene scene;
    scene.Box("zone", {0, 0, 0}, glm::vec3(4), Body::None, true);
    Object& rig = scene.World().CreateObject("rig");
    rig.AddComponent<engine::Rigidbody>().isKinematic = true;
    // `CreateObject` adds no recorder, so without this the rig's two reports would not reach the
    // journal.
    scene.Record(rig);
    scene.Box("left", {-1, 0, 0}, glm::vec3(1), Body::None, false, &rig.GetTransform());
    scene.Box("right", {1, 0, 0}, glm::vec3(1), Body::None, false, &rig.GetTransform());
    EXPECT_EQ(scene.Step(),
              (Reports{"zone:TriggerEnter(left)", "left:TriggerEnter(zone)", "rig:TriggerEnter(zone)",
                       "zone:TriggerEnter(right)", "right:TriggerEnter(zone)", "rig:TriggerEnter(zone)"}));
}

}  // namespace
