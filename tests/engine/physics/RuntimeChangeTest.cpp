/*
 * Alters a pair of touching colliders between steps, or from inside a report handler, and checks
 * which reports follow and when. `Overlap` supplies a lasting contact for the first two tests,
 * while the third lets a zone act on the movers that enter it. Tables of lambdas make the changes,
 * and a fresh scene for each case keeps the cases apart. Field and state changes show at the next
 * step, `DestroyImmediate` reports its exits on the spot, and `Destroy` does so at the next step
 * or at the end of the frame, whichever comes first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"

using engine::BoxCollider;
using engine::Object;
using engine::Rigidbody;
using testing_support::PhysicsScene;
using testing_support::Reports;
using Body = PhysicsScene::Body;

namespace {

const Reports kContactStays{"wall:CollisionStay(box)", "box:CollisionStay(wall)"};
const Reports kContactExits{"wall:CollisionExit(box)", "box:CollisionExit(wall)"};

// A dynamic box frozen in place 0.1 deep in a static wall: a contact pair that lasts until
// something changes.
struct Overlap {
    // Must stay the first member: members are initialised in the order of declaration, and the two
    // references below are made from this scene and refer to objects living in it.
    PhysicsScene scene;
    Object& wall = scene.Box("wall", {0, 0, 0});
    // The wall's face is at x = 0.5 and this box begins at 0.9 - 0.5 = 0.4.
    Object& box = scene.Box("box", {0.9f, 0, 0}, glm::vec3(1), Body::Dynamic);
    Overlap() {
        // Set before the first step, which would otherwise push the box out to x = 1. The sum is
        // 14, the value used again when a case replaces the destroyed body.
        box.GetComponent<Rigidbody>()->constraints = 2 | 4 | 8;
        EXPECT_EQ(scene.Step(), (Reports{"wall:CollisionEnter(box)", "box:CollisionEnter(wall)"}));
        EXPECT_EQ(scene.Step(), kContactStays);
    }
};

// Each case starts from a settled contact. The step after `change` shows the transition, the next
// one shows what lasts, and the step after `undo` shows the pair beginning anew.
TEST(RuntimeChanges, FieldAndStateChangesEndOrChangePairsAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Overlap&)> change;
        Reports atNextStep;
        Reports afterwards;
        std::function<void(Overlap&)> undo;
        Reports afterUndo;
    };
    // These helpers look the component up at each call, so a table entry works on whichever
    // `Overlap` the loop hands it and holds no reference to a component of an earlier scene.
    auto boxCollider = [](Overlap& o) -> BoxCollider& { return *o.box.GetComponent<BoxCollider>(); };
    auto wallCollider = [](Overlap& o) -> BoxCollider& { return *o.wall.GetComponent<BoxCollider>(); };
    auto body = [](Overlap& o) -> Rigidbody& { return *o.box.GetComponent<Rigidbody>(); };
    // A pair that has ended starts over with an enter once the change is undone, not with a stay.
    const Reports enterAgain{"wall:CollisionEnter(box)", "box:CollisionEnter(wall)"};
    // Where the second step is silent, the pair has lost something it needs: a kinematic box, or
    // one without an enabled body, makes no contact with a static solid. A wall shrunk to 0.6 has
    // its face at 0.3, which is 0.1 short of the box. The trigger case keeps its pair but changes
    // its kind, so a collision exit and a trigger enter arrive in the same step.
    const std::vector<Case> cases = {
        {"the box turns into a trigger",
         [&](Overlap& o) { boxCollider(o).SetTrigger(true); },
         {"wall:CollisionExit(box)", "box:CollisionExit(wall)", "wall:TriggerEnter(box)",
          "box:TriggerEnter(wall)"},
         {"wall:TriggerStay(box)", "box:TriggerStay(wall)"},
         [&](Overlap& o) { boxCollider(o).SetTrigger(false); },
         {"wall:TriggerExit(box)", "box:TriggerExit(wall)", "wall:CollisionEnter(box)",
          "box:CollisionEnter(wall)"}},
        {"the body turns kinematic",
         [&](Overlap& o) { body(o).isKinematic = true; },
         kContactExits,
         {},
         [&](Overlap& o) { body(o).isKinematic = false; },
         enterAgain},
        {"the body is disabled",
         [&](Overlap& o) { body(o).SetEnabled(false); },
         kContactExits,
         {},
         [&](Overlap& o) { body(o).SetEnabled(true); },
         enterAgain},
        {"the body is destroyed",
         [&](Overlap& o) { o.scene.World().Destroy(body(o)); },
         kContactExits,
         {},
         [&](Overlap& o) { o.box.AddComponent<Rigidbody>().constraints = 14; },
         enterAgain},
        // The object of a disabled collider is still active and hears the exit.
        {"the wall's collider is disabled",
         [&](Overlap& o) { wallCollider(o).SetEnabled(false); },
         kContactExits,
         {},
         [&](Overlap& o) { wallCollider(o).SetEnabled(true); },
         enterAgain},
        {"the wall's collider shrinks away",
         [&](Overlap& o) { wallCollider(o).SetSize(glm::vec3(0.6f)); },
         kContactExits,
         {},
         [&](Overlap& o) { wallCollider(o).SetSize(glm::vec3(1)); },
         enterAgain},
        {"the wall's collider moves its centre away",
         [&](Overlap& o) {
             // Shifts the collider alone, to x from -1.5 to -0.5, while the wall's transform stays
             // where it was.
             wallCollider(o).SetCenter({-1, 0, 0});
         },
         kContactExits,
         {},
         [&](Overlap& o) {
             wallCollider(o).SetCenter({0, 0, 0});
         },
         enterAgain},
        // An inactive object hears nothing.
        {"the wall is deactivated",
         [&](Overlap& o) { o.wall.SetActive(false); },
         {"box:CollisionExit(wall)"},
         {},
         [&](Overlap& o) { o.wall.SetActive(true); },
         enterAgain},
        {"the box is deactivated",
         [&](Overlap& o) { o.box.SetActive(false); },
         {"wall:CollisionExit(box)"},
         {},
         [&](Overlap& o) { o.box.SetActive(true); },
         enterAgain},
    };
    for (const Case& c : cases) {
        Overlap o;
        c.change(o);
        EXPECT_EQ(o.scene.Step(), c.atNextStep) << c.name;
        EXPECT_EQ(o.scene.Step(), c.afterwards) << c.name << ", one step later";
        c.undo(o);
        EXPECT_EQ(o.scene.Step(), c.afterUndo) << c.name << ", undone";
    }
}

TEST(RuntimeChanges, ADestroyedColliderEndsItsPairsAtTheNextStepOrAtItsRemoval) {
    struct Case {
        const char* name;
        std::function<void(Overlap&)> destroy;
        // Heard before another frame runs; `atNextFrame` is what the following frame adds, whether
        // or not it contains a physics step.
        Reports atOnce;
        Reports atNextFrame;
    };
    const std::vector<Case> cases = {
        // The next physics step comes before the end of the frame removes the wall.
        {"destroyed", [](Overlap& o) { o.scene.World().Destroy(o.wall); }, {}, {"box:CollisionExit(wall)"}},
        // Only its collider goes: the wall object stays and hears the exit too.
        {"its collider destroyed",
         [](Overlap& o) { o.scene.World().Destroy(*o.wall.GetComponent<BoxCollider>()); },
         {},
         kContactExits},
        {"destroyed at once",
         [](Overlap& o) { o.scene.World().DestroyImmediate(o.wall); },
         {"box:CollisionExit(wall)"},
         {}},
        // With the clock stopped no step comes: the end of the frame removes the wall first.
        {"destroyed while no step runs",
         [](Overlap& o) {
             o.scene.World().SetTimeScale(0);
             o.scene.World().Destroy(o.wall);
         },
         {},
         {"box:CollisionExit(wall)"}},
    };
    for (const Case& c : cases) {
        Overlap o;
        // Waits at x = 5, out of reach, until the end of the case. Being a trigger, it cannot
        // produce collision reports that look like the wall's.
        Object& witness = o.scene.Box("witness", {5, 0, 0}, glm::vec3(1), Body::Kinematic, true);
        c.destroy(o);
        // `Take` reads the journal without running a frame, so this sees only what the destruction
        // itself reported.
        EXPECT_EQ(o.scene.Take(), c.atOnce) << c.name;
        EXPECT_EQ(o.scene.Step(), c.atNextFrame) << c.name;
        // Restarts the clock for the case that stopped it; no step would run below otherwise, and
        // the witness would go unnoticed.
        o.scene.World().SetTimeScale(1);
        // The box is alone: the witness that moves onto it is its only pair.
        witness.GetTransform().SetPosition(o.box.GetTransform().Position());
        // At x = 0.9 the witness spans 0.4 to 1.4 and reaches 0.1 into the wall's old place, so a
        // wall collider left behind would add reports of its own.
        EXPECT_EQ(o.scene.Step(), (Reports{"box:TriggerEnter(witness)", "witness:TriggerEnter(box)"}))
            << c.name;
    }
}

TEST(RuntimeChanges, HandlersMayDestroyOrSwitchOffCollidersWhileReportsAreDelivered) {
    struct Case {
        const char* name;
        std::function<void(engine::World&, engine::Collider&)> act;
        Reports firstStep;
        Reports secondStep;
    };
    // A mover that is destroyed misses its own enter report, while one that is disabled or made
    // solid still hears it, since those changes do not end the pair until the next step.
    const std::vector<Case> cases = {
        // Each mover's own enter report comes after the zone's and finds its collider gone.
        {"destroy at once",
         [](engine::World& w, engine::Collider& c) { w.DestroyImmediate(c.Owner()); },
         {"zone:TriggerEnter(a)", "zone:TriggerExit(a)", "zone:TriggerEnter(b)", "zone:TriggerExit(b)"},
         {}},
        // Removed at the end of the frame, before the next step; destroyed objects hear nothing.
        {"destroy",
         [](engine::World& w, engine::Collider& c) { w.Destroy(c.Owner()); },
         {"zone:TriggerEnter(a)", "zone:TriggerEnter(b)", "zone:TriggerExit(a)", "zone:TriggerExit(b)"},
         {}},
        {"disable the collider",
         [](engine::World&, engine::Collider& c) { c.SetEnabled(false); },
         {"zone:TriggerEnter(a)", "a:TriggerEnter(zone)", "zone:TriggerEnter(b)", "b:TriggerEnter(zone)"},
         {"zone:TriggerExit(a)", "a:TriggerExit(zone)", "zone:TriggerExit(b)", "b:TriggerExit(zone)"}},
        {"make it solid",
         [](engine::World&, engine::Collider& c) { c.SetTrigger(false); },
         {"zone:TriggerEnter(a)", "a:TriggerEnter(zone)", "zone:TriggerEnter(b)", "b:TriggerEnter(zone)"},
         {"zone:TriggerExit(a)", "a:TriggerExit(zone)", "zone:TriggerExit(b)", "b:TriggerExit(zone)"}},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        // Created first, so it hears each pair before the mover does and its handler acts while
        // the mover's report is still due. It is solid and the movers are the triggers: once a
        // mover turns solid, a kinematic solid faces a static one, and that is no pair.
        Object& zone = scene.Box("zone", {0, 0, 0}, glm::vec3(4));
        scene.Box("a", {1, 0, 0}, glm::vec3(1), Body::Kinematic, true);
        scene.Box("b", {-1, 0, 0}, glm::vec3(1), Body::Kinematic, true);
        zone.GetComponent<testing_support::ReportRecorder>()->onReport = [&](const std::string& moment,
                                                                             engine::Collider& other) {
            // Acting on enters alone keeps the handler from acting a second time on the exits that
            // its own changes cause.
            if (moment == "TriggerEnter") c.act(scene.World(), other);
        };
        EXPECT_EQ(scene.Step(), c.firstStep) << c.name;
        EXPECT_EQ(scene.Step(), c.secondStep) << c.name;
    }
}

}  // namespace
