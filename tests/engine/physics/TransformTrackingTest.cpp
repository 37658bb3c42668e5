/*
 * Checks that a collider follows changes made to the transforms above it, without its own object
 * being touched. Each case builds the same hierarchy, confirms that the first step is silent,
 * changes the rig or the arm, and expects the hand to enter the zone at the next step. Every
 * change is chosen to carry the hand from x = 3 to x = 6; scaling the rig by 2, for one, doubles
 * the offset of 3.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"

using engine::Object;
using engine::Transform;
using testing_support::PhysicsScene;
using testing_support::Reports;
using Body = PhysicsScene::Body;

namespace {

TEST(TransformTracking, ChangingAnAncestorMovesTheCollidersBelowIt) {
    // A kinematic body on "rig" with its collider on the grandchild "hand", 3 to the right of the
    // rig's origin; the zone sits around x = 6, out of reach until the change.
    struct Case {
        const char* name;
        std::function<void(Object& rig, Object& arm, Object& elsewhere)> change;
    };
    const std::vector<Case> cases = {
        {"rig moved",
         [](Object& rig, Object&, Object&) {
             rig.GetTransform().SetPosition({3, 0, 0});
         }},
        {"rig scaled", [](Object& rig, Object&, Object&) { rig.GetTransform().SetLocalScale(glm::vec3(2)); }},
        {"rig turned",
         [](Object& rig, Object&, Object&) {
             rig.GetTransform().SetPosition({6, 0, -3});
             // The turn swings the hand's offset from (3, 0, 0) to (0, 0, 3), which from (6, 0,
             // -3) lands on (6, 0, 0).
             rig.GetTransform().SetEulerAngles({0, -90, 0});
         }},
        {"arm moved",
         [](Object&, Object& arm, Object&) {
             arm.GetTransform().SetLocalPosition({3, 0, 0});
         }},
        {"arm reparented",
         [](Object&, Object& arm, Object& elsewhere) {
             // With `false` the arm keeps its local position of 0 and so lands at x = 3, taking
             // the hand to 6. Had it kept its world position, the hand would have stayed at 3.
             arm.GetTransform().SetParent(&elsewhere.GetTransform(), false);
         }},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        scene.Box("zone", {6, 0, 0}, glm::vec3(1), Body::None, true);
        Object& rig = scene.World().CreateObject("rig");
        rig.AddComponent<engine::Rigidbody>().isKinematic = true;
        scene.Record(rig);
        Object& arm = scene.World().CreateObject("arm", &rig.GetTransform());
        scene.Box("hand", {3, 0, 0}, glm::vec3(1), Body::None, false, &arm.GetTransform());
        Object& elsewhere = scene.World().CreateObject("elsewhere");
        elsewhere.GetTransform().SetPosition({3, 0, 0});
        // Gives the hand a body after the reparenting; without one, a static collider in a static
        // trigger would report nothing.
        elsewhere.AddComponent<engine::Rigidbody>().isKinematic = true;
        EXPECT_EQ(scene.Step(), Reports{}) << c.name;
        c.change(rig, arm, elsewhere);
        Reports expected{"zone:TriggerEnter(hand)", "hand:TriggerEnter(zone)"};
        // The report goes to the object of the hand's body too, whichever that is now.
        expected.push_back(&arm.GetTransform().Root() == &rig.GetTransform() ? "rig:TriggerEnter(zone)"
                                                                             : "hand:TriggerEnter(zone)");
        // In the reparented case the hand's report was added twice. The second goes, because
        // "elsewhere" has no recorder and only two reports are heard.
        if (expected.back() == "hand:TriggerEnter(zone)") expected.pop_back();
        EXPECT_EQ(scene.Step(), expected) << c.name;
    }
}

}  // namespace
