/*
 * Pins down the order and timing of component callbacks: what runs at once when a component is
 * added or activated, what waits for a frame, and what the end of a frame removes. Recorder writes
 * each callback as "id.moment" to a Journal that the test compares or counts, often after clearing
 * it to isolate one step. Awake and OnEnable come with activation, Start and the update phases
 * come from ctx.Step, and Destroy acts at the end of a frame. Ref handles show from outside
 * whether an object or component still exists.
 */
#include <gtest/gtest.h>

#include "SceneTestContext.h"
#include "engine/core/Transform.h"

using engine::Object;
using engine::Ref;
using testing_support::Journal;
using testing_support::SceneTestContext;

namespace {

class Recorder : public engine::Component {
public:
    // While this is null the callbacks go unrecorded, so a recorder that is added without an init
    // function loses the moments before the journal is set.
    Journal* journal = nullptr;
    std::string id = "c";
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const std::string& moment) {
        if (journal) journal->Add(id + "." + moment);
    }
};

// The fields are set in the init function because Awake and OnEnable run inside AddComponent on an
// active object; set afterwards, both entries would be missing.
Recorder& AddRecorder(Object& o, Journal& journal, std::string id) {
    return o.AddComponent<Recorder>([&](Recorder& r) {
        r.journal = &journal;
        r.id = std::move(id);
    });
}

TEST(Lifecycle, FirstFrameRunsStartOnceBeforeUpdateThenPhasesInOrder) {
    Journal j;  // outlives the world, whose teardown still reports
    SceneTestContext ctx(0.02);
    Object& o = ctx.World().CreateObject("a");
    AddRecorder(o, j, "a");
    EXPECT_EQ(j.Entries(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    j.Clear();
    ctx.Step();
    // Start comes ahead of even FixedUpdate, and a first frame of 0.02 holds exactly one fixed
    // step.
    EXPECT_EQ(j.Entries(),
              (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    j.Clear();
    ctx.Step(2);
    EXPECT_EQ(j.Count("a.Start"), 0u);
    EXPECT_EQ(j.Count("a.Update"), 2u);
}

TEST(Lifecycle, InactiveObjectHearsNothingAndWakesOnFirstActivation) {
    Journal j;  // outlives the world, whose teardown still reports
    SceneTestContext ctx;
    Object& parent = ctx.World().CreateObject("parent");
    Object& child = ctx.World().CreateObject("child", &parent.GetTransform());
    parent.SetActive(false);
    // The parent is inactive, so adding the recorder wakes nothing and the journal can still be
    // set afterwards without losing an entry.
    auto& r = child.AddComponent<Recorder>();
    r.journal = &j;
    ctx.Step(3);
    EXPECT_TRUE(j.Entries().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag stays true; it is the parent's flag that keeps it inactive in the
    // hierarchy.
    EXPECT_TRUE(child.ActiveSelf());

    parent.SetActive(true);
    EXPECT_EQ(j.Entries(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // This frame runs Start, so the toggling below would reveal a second one.
    ctx.Step();
    parent.SetActive(false);
    parent.SetActive(true);
    ctx.Step();
    EXPECT_EQ(j.Count("c.Awake"), 1u);
    EXPECT_EQ(j.Count("c.Start"), 1u);
    EXPECT_EQ(j.Count("c.OnDisable"), 1u);
    // One OnEnable comes from the first activation and one from the toggle, whereas Awake and
    // Start happen once in the component's life.
    EXPECT_EQ(j.Count("c.OnEnable"), 2u);
}

TEST(Lifecycle, AddComponentWithInitSetsFieldsBeforeAwakeAtOnceOrOnFirstActivation) {
    struct Case {
        const char* name;
        bool active;
        std::vector<std::string> afterAdd;
        std::vector<std::string> afterActivation;
    };
    // The active object gets all three entries during the add, and activating it again adds none.
    // The inactive one gets the init entry alone and the other two on activation.
    const Case cases[] = {
        {"active object", true, {"init on a", "a.Awake", "a.OnEnable"}, {}},
        {"inactive object", false, {"init on a"}, {"a.Awake", "a.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;  // outlives the world, whose teardown still reports
        SceneTestContext ctx;
        Object& o = ctx.World().CreateObject("a");
        o.SetActive(c.active);
        Recorder& added = o.AddComponent<Recorder>([&](Recorder& r) {
            r.journal = &j;
            r.id = "a";
            // Calling Owner() here shows that the component is already attached to its object when
            // the init function runs.
            j.Add("init on " + r.Owner().Name());
        });
        EXPECT_EQ(j.Entries(), c.afterAdd);
        EXPECT_EQ(o.GetComponent<Recorder>(), &added);
        j.Clear();
        o.SetActive(true);
        EXPECT_EQ(j.Entries(), c.afterActivation);
    }
}

TEST(Lifecycle, DisabledComponentSkipsFramesButKeepsItsObjectRunning) {
    Journal j;  // outlives the world, whose teardown still reports
    SceneTestContext ctx;
    Object& o = ctx.World().CreateObject("a");
    auto& r = AddRecorder(o, j, "a");
    ctx.Step();
    r.SetEnabled(false);
    // Cleared after the disabling, so OnDisable is not in the list compared below.
    j.Clear();
    ctx.Step(2);
    EXPECT_EQ(j.Count("a.Update"), 0u);
    r.SetEnabled(true);
    // Enabling again calls OnEnable at once, without a frame and without a second Awake.
    EXPECT_EQ(j.Entries(), (std::vector<std::string>{"a.OnEnable"}));
    EXPECT_TRUE(r.IsActiveAndEnabled());
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Journal j;  // outlives the world, whose teardown still reports
    SceneTestContext ctx;
    Object& o = ctx.World().CreateObject("doomed");
    Object& child = ctx.World().CreateObject("kid", &o.GetTransform());
    AddRecorder(o, j, "p");
    AddRecorder(child, j, "k");
    Ref<Object> handle(o);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    ctx.Step();

    struct Killer : engine::Component {
        Ref<Object> victim;
        bool seenAlive = false;
        void Update() override {
            // On the second frame the victim is gone and its handle empty; without this check the
            // handle would be dereferenced.
            if (!victim) return;
            GetWorld().Destroy(*victim);
            // Read right after Destroy: the handle still holds, because the object itself stays
            // until the frame ends.
            seenAlive = bool(victim);
        }
    };
    auto& killer = ctx.World().CreateObject("killer").AddComponent<Killer>();
    killer.victim = handle;
    j.Clear();
    ctx.Step(2);  // the killer starts on the first frame and kills on it
    EXPECT_TRUE(killer.seenAlive);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childRecorder);
    // The counts are exact, so a removal that reached the parent or the child twice would fail
    // here.
    EXPECT_EQ(j.Count("p.OnDisable"), 1u);
    EXPECT_EQ(j.Count("p.OnDestroy"), 1u);
    EXPECT_EQ(j.Count("k.OnDestroy"), 1u);
    EXPECT_EQ(ctx.World().Find("doomed"), nullptr);
    EXPECT_EQ(ctx.World().Find("kid"), nullptr);
}

TEST(Lifecycle, DelayedAndImmediateDestroy) {
    SceneTestContext ctx(0.1);
    Object& later = ctx.World().CreateObject("later");
    Object& now = ctx.World().CreateObject("now");
    Ref<Object> laterRef(later), nowRef(now);
    // At 0.1 per frame, two steps reach 0.2 and the object stays; the third reaches 0.3, past the
    // delay of 0.25, and it goes.
    ctx.World().Destroy(later, 0.25);
    ctx.World().DestroyImmediate(now);
    // No frame has run yet, so the handle was emptied by the call itself.
    EXPECT_FALSE(nowRef);
    ctx.Step(2);
    EXPECT_TRUE(laterRef);
    ctx.Step(1);
    EXPECT_FALSE(laterRef);
}

TEST(Lifecycle, DestroyedComponentLeavesItsObject) {
    Journal j;  // outlives the world, whose teardown still reports
    SceneTestContext ctx;
    Object& o = ctx.World().CreateObject("a");
    auto& r = AddRecorder(o, j, "a");
    Ref<Recorder> ref(r);
    ctx.World().Destroy(r);
    // The lookup skips the component from the moment of the request, while the component itself
    // lasts until the end of the step.
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    ctx.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(j.Count("a.OnDestroy"), 1u);
    // The component was destroyed before its first frame, so it gets OnDestroy without ever having
    // been updated.
    EXPECT_EQ(j.Count("a.Update"), 0u);
    EXPECT_NE(ctx.World().Find("a"), nullptr);
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    Journal j;  // outlives the world, whose teardown still reports
    SceneTestContext ctx;
    struct Spawner : engine::Component {
        Journal* journal = nullptr;
        bool done = false;
        void Update() override {
            // Spawns a single object, as a second one would add its own entries to the next frame.
            if (done) return;
            done = true;
            Object& o = GetWorld().CreateObject("spawned");
            AddRecorder(o, *journal, "s");
        }
    };
    ctx.World().CreateObject("spawner").AddComponent<Spawner>().journal = &j;
    ctx.Step();
    // The new object wakes inside the running Update, but that frame gives it neither Start nor
    // any of the update phases.
    EXPECT_EQ(j.Entries(), (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    j.Clear();
    ctx.Step();
    EXPECT_EQ(j.Entries().front(), "s.Start");
}

TEST(Lifecycle, LookupsByNameTagTypeAndInChildren) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    Object& root = w.CreateObject("root");
    Object& a = w.CreateObject("a", &root.GetTransform());
    Object& b = w.CreateObject("b", &a.GetTransform());
    b.SetTag("coin");
    b.AddComponent<Recorder>();
    // Deactivating a hides b below it, so the lookups that follow differ only in whether they
    // include inactive objects.
    a.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(w.FindWithTag("coin"), nullptr);
    EXPECT_EQ(w.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(w.FindObjectOfType<Recorder>(true), nullptr);
    a.SetActive(true);
    EXPECT_EQ(w.FindWithTag("coin"), &b);
    EXPECT_EQ(w.Find("root/a/b"), &b);
    // The search begins at the object itself: b's own transform is returned, not that of a.
    EXPECT_EQ(b.GetComponentInParent<engine::Transform>(), &b.GetTransform());
    EXPECT_TRUE(b.CompareTag("coin"));
}

TEST(Lifecycle, SurvivorsOutliveASceneClearAndHandlesToTheRestEmpty) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    Object& keep = w.CreateObject("keep");
    Object& keepChild = w.CreateObject("keepChild", &keep.GetTransform());
    Object& drop = w.CreateObject("drop");
    w.DontDestroyOnLoad(keepChild);  // marks its root
    Ref<Object> keepRef(keep), dropRef(drop);
    w.ClearScene();
    // Only the child was marked, but its root keep is what survives, and the child remains below
    // it.
    EXPECT_TRUE(keepRef);
    // No step has run, so ClearScene empties the handles itself and does not wait for the end of a
    // frame.
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(w.RootObjects().size(), 1u);
}

}  // namespace
