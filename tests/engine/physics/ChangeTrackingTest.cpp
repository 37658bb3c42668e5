/*
 * Checks that a physics step does work only for colliders that changed, and that a collider's body
 * is found again when something above it changes. The first test makes one change in a scene with
 * over a hundred colliders and compares how far the world's counters rise during the next step.
 * The second changes and undoes the hierarchy or the bodies above a collider and compares the
 * trigger reports, which shows that skipping lookups does not leave a stale body behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

using engine::BoxCollider;
using engine::Object;
using engine::Rigidbody;
using testing_support::PhysicsScene;
using testing_support::Reports;
using Body = PhysicsScene::Body;

namespace {

// A kinematic rig with a collider on "left" and one on "hand" (below "arm"), a trigger zone, a
// bodiless "elsewhere" and many static boxes far away.
struct Rig {
    static constexpr int farBoxes = 100;
    // The scene comes first because the references below are initialised in the order of
    // declaration; likewise rig precedes left, and arm precedes hand.
    PhysicsScene scene;
    Object& zone = scene.Box("zone", {6, 0, 0}, glm::vec3(1), Body::None, true);
    Object& rig = scene.World().CreateObject("rig");
    Object& left = scene.Box("left", {-1, 0, 0}, glm::vec3(1), Body::None, false, &rig.GetTransform());
    Object& arm = scene.World().CreateObject("arm", &rig.GetTransform());
    Object& hand = scene.Box("hand", {3, 0, 0}, glm::vec3(1), Body::None, false, &arm.GetTransform());
    Object& elsewhere = scene.World().CreateObject("elsewhere");
    std::vector<Object*> far;

    Rig() {
        rig.AddComponent<Rigidbody>().isKinematic = true;
        for (int i = 0; i < farBoxes; ++i) far.push_back(&scene.Box("far", {100.0f + 2.0f * i, 0, 0}));
        // Lets the new colliders and the body be taken in, so that the counters stand still until
        // a case changes something.
        scene.Step();
    }
    // Returns a reference, so a caller that wants to compare has to copy the counts before
    // stepping.
    const engine::PhysicsWorld::Counts& Counts() { return scene.World().Physics().GetCounts(); }
};

TEST(ChangeTracking, AStepLooksOnlyAtTheCollidersThatChangedAndLooksUpBodiesOnlyWhenTheyMayHaveChanged) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> change;
        // Both numbers are the rise during the one step after the change, not totals.
        std::uint64_t synced;
        std::uint64_t bodyLookups;
    };
    // The counts follow from what lies below the change: two colliders for the rig, one for the
    // arm. Bodies are looked up when the collider is new, its parents change, or a body above it
    // is added, switched or removed. Destroying the whole rig needs no lookup as its colliders
    // leave, while destroying just its body costs two, as left and hand stay and need a new
    // answer.
    const std::vector<Case> cases = {
        {"nothing", [](Rig&) {}, 0, 0},
        {"a far box moved",
         [](Rig& r) {
             // A move cannot change which body the collider belongs to, so it costs a sync but no
             // lookup.
             r.far[7]->GetTransform().SetPosition({0, 50, 0});
         },
         1, 0},
        {"a far box resized",
         [](Rig& r) {
             r.far[7]->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
         },
         1, 0},
        {"a far box turned trigger", [](Rig& r) { r.far[7]->GetComponent<BoxCollider>()->SetTrigger(true); },
         1, 0},
        {"a far box disabled", [](Rig& r) { r.far[7]->GetComponent<BoxCollider>()->SetEnabled(false); }, 1,
         0},
        {"a far box added",
         [](Rig& r) {
             // A new collider has no known body yet, so even a box without one costs a lookup.
             r.scene.Box("new", {-50, 0, 0});
         },
         1, 1},
        {"the rig moved",
         [](Rig& r) {
             // Both left and hand move with the rig, while the hundred far boxes are not touched.
             r.rig.GetTransform().SetPosition({0, 1, 0});
         },
         2, 0},
        {"the arm turned",
         [](Rig& r) {
             // hand is the only collider below the arm, so left is not synced.
             r.arm.GetTransform().SetEulerAngles({0, 90, 0});
         },
         1, 0},
        {"the arm reparented", [](Rig& r) { r.arm.GetTransform().SetParent(&r.elsewhere.GetTransform()); }, 1,
         1},
        {"the rig's body turned dynamic",
         [](Rig& r) { r.rig.GetComponent<Rigidbody>()->isKinematic = false; }, 2, 2},
        {"the rig's body disabled", [](Rig& r) { r.rig.GetComponent<Rigidbody>()->SetEnabled(false); }, 2, 2},
        {"a body added to the arm", [](Rig& r) { r.arm.AddComponent<Rigidbody>(); }, 1, 1},
        {"the arm deactivated", [](Rig& r) { r.arm.SetActive(false); }, 1, 0},
        // Destroyed colliders leave at the next step; the rest wait untouched for the removal.
        {"a far box destroyed", [](Rig& r) { r.scene.World().Destroy(*r.far[7]); }, 1, 0},
        {"a far box's collider destroyed",
         [](Rig& r) { r.scene.World().Destroy(*r.far[7]->GetComponent<BoxCollider>()); }, 1, 0},
        {"the rig destroyed", [](Rig& r) { r.scene.World().Destroy(r.rig); }, 2, 0},
        {"the rig's body destroyed",
         [](Rig& r) { r.scene.World().Destroy(*r.rig.GetComponent<Rigidbody>()); }, 2, 2},
    };
    for (const Case& c : cases) {
        Rig r;
        // Idle steps must cost nothing even though more than a hundred colliders exist, and
        // repeating them shows that no work is put off to a later step.
        for (int idle = 0; idle < 3; ++idle) {
            engine::PhysicsWorld::Counts before = r.Counts();
            r.scene.Step();
            EXPECT_EQ(r.Counts().synced - before.synced, 0u) << c.name << ": an idle step";
            EXPECT_EQ(r.Counts().bodyLookups - before.bodyLookups, 0u) << c.name << ": an idle step";
        }
        engine::PhysicsWorld::Counts before = r.Counts();
        c.change(r);
        r.scene.Step();
        EXPECT_EQ(r.Counts().synced - before.synced, c.synced) << c.name;
        EXPECT_EQ(r.Counts().bodyLookups - before.bodyLookups, c.bodyLookups) << c.name;
        before = r.Counts();
        // The change must be used up by one step; a collider still marked as changed would be
        // synced again here.
        r.scene.Step();
        EXPECT_EQ(r.Counts().synced - before.synced, 0u) << c.name << ", one step later";
    }
}

// "hand", two levels below "top", overlaps a static trigger zone; with no body anywhere the pair
// does not report until a change gives the hand a body.
struct Chain {
    PhysicsScene scene;
    Object& zone = scene.Box("zone", {3, 0, 0}, glm::vec3(1), Body::None, true);
    Object& top = scene.World().CreateObject("top");
    Object& arm = scene.World().CreateObject("arm", &top.GetTransform());
    Object& hand = scene.Box("hand", {3, 0, 0}, glm::vec3(1), Body::None, false, &arm.GetTransform());
    Object& rig = scene.World().CreateObject("rig");

    Chain() {
        // The rig stands five away from the chain, so the reports expected after SetParent also
        // rely on the hand keeping its world position; carried along to the rig, it would miss the
        // zone at 3.
        rig.GetTransform().SetPosition({-5, 0, 0});
        rig.AddComponent<Rigidbody>().isKinematic = true;
        // The rig has no collider of its own; recording it shows the reports that reach the object
        // holding the body.
        scene.Record(rig);
        // Takes in the new colliders and confirms that the overlap alone, without a body, reports
        // nothing.
        EXPECT_EQ(scene.Step(), Reports{});
    }
};

TEST(ChangeTracking, ACollidersBodyIsFoundAgainWhenTheHierarchyOrABodyAboveItChanges) {
    const Reports enters{"zone:TriggerEnter(hand)", "hand:TriggerEnter(zone)"};
    const Reports exits{"zone:TriggerExit(hand)", "hand:TriggerExit(zone)"};
    // When the body sits on the rig, the rig is told as well, hence a third line. A body on the
    // top gives no such line, because the top is not recorded.
    const Reports rigEnters{"zone:TriggerEnter(hand)", "hand:TriggerEnter(zone)", "rig:TriggerEnter(zone)"};
    const Reports rigExits{"zone:TriggerExit(hand)", "hand:TriggerExit(zone)", "rig:TriggerExit(zone)"};
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
        Reports atNextStep;
        std::function<void(Chain&)> undo;
        Reports afterUndo;
    };
    const std::vector<Case> cases = {
        {"a body added to the top, later disabled",
         [](Chain& c) { c.top.AddComponent<Rigidbody>().isKinematic = true; }, enters,
         [](Chain& c) { c.top.GetComponent<Rigidbody>()->SetEnabled(false); }, exits},
        {"the top put under the rig, later taken out",
         [](Chain& c) { c.top.GetTransform().SetParent(&c.rig.GetTransform()); }, rigEnters,
         [](Chain& c) { c.top.GetTransform().SetParent(nullptr); }, rigExits},
        {"the arm put under the rig, later back under the top",
         [](Chain& c) { c.arm.GetTransform().SetParent(&c.rig.GetTransform()); }, rigEnters,
         [](Chain& c) { c.arm.GetTransform().SetParent(&c.top.GetTransform()); }, rigExits},
        {"the rig's body moved onto the top, later destroyed",
         [](Chain& c) {
             c.scene.World().Destroy(*c.rig.GetComponent<Rigidbody>());
             // The hand was never below the rig, so it is this new body that makes the pair
             // report, and the lines are those without the rig.
             c.top.AddComponent<Rigidbody>().isKinematic = true;
         },
         enters, [](Chain& c) { c.scene.World().Destroy(*c.top.GetComponent<Rigidbody>()); }, exits},
    };
    for (const Case& c : cases) {
        Chain chain;
        c.change(chain);
        EXPECT_EQ(chain.scene.Step(), c.atNextStep) << c.name;
        // Only the number of reports is compared: while the pair lasts, each receiver gets one
        // again, two or three depending on the case.
        EXPECT_EQ(chain.scene.Step().size(), c.atNextStep.size()) << c.name << ": the pair stays";
        c.undo(chain);
        // The hand has not left the zone, so the exits come purely from its losing the body.
        EXPECT_EQ(chain.scene.Step(), c.afterUndo) << c.name << ", undone";
    }
}

}  // namespace
