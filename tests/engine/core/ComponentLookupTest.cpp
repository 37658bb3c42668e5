/*
 * Checks how component lookups find types, in what order, and at what cost, and how removal in
 * bulk keeps lists in order. A lookup matches the named type, types derived from it, and plain
 * interfaces that a component also implements. Results go by the creation order of objects, then
 * by the order of components on each one. The cost tests read running counters before and after a
 * call and compare the difference, and the removal tests have OnDestroy handlers request further
 * removals while a sweep is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestContext.h"
#include "engine/core/ComponentKind.h"
#include "engine/core/Transform.h"

using engine::ComponentKind;
using engine::Object;
using engine::Ref;
using testing_support::SceneTestContext;

namespace {

/// Not a component: found on components that also derive from it.
class Tappable {
public:
    // Tappable shares no base with Component, so a lookup for it must reach across from the
    // component to another base of the same object.
    virtual ~Tappable() = default;
    virtual std::string Label() const = 0;
};

class Named : public engine::Component {
public:
    std::string label;
};
class Plate : public Named {};
// With two polymorphic bases, the Tappable part lies at another address than the Component part,
// so a found pointer has to be adjusted and cannot just be reinterpreted.
class Knob : public Named, public Tappable {
public:
    std::string Label() const override { return label; }
};
class Other : public engine::Component {};

// The label is moved inside the init function, which relies on that function being called once.
template <class T>
T& Add(Object& o, std::string label) {
    return o.AddComponent<T>([&](T& c) { c.label = std::move(label); });
}

template <class T>
std::vector<std::string> Labels(const std::vector<T*>& found) {
    std::vector<std::string> out;
    for (T* c : found) out.push_back(c->label);
    return out;
}

TEST(ComponentLookup, BaseTypesAndInterfacesFindDerivedComponentsInCreationOrder) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    Object& a = w.CreateObject("a");
    Object& b = w.CreateObject("b");
    Add<Knob>(b, "b.knob");
    Add<Plate>(a, "a.plate");
    Add<Named>(b, "b.named");
    // Added last, reported with its object, which came first.
    Add<Knob>(a, "a.knob");
    a.AddComponent<Other>();

    EXPECT_EQ(Labels(w.FindObjectsOfType<Named>()),
              (std::vector<std::string>{"a.plate", "a.knob", "b.knob", "b.named"}));
    EXPECT_EQ(Labels(w.FindObjectsOfType<Knob>()), (std::vector<std::string>{"a.knob", "b.knob"}));
    EXPECT_EQ(w.FindObjectOfType<Named>()->label, "a.plate");
    // Four labelled components, one Other and the transforms of a and b: 4 + 1 + 2 = 7.
    EXPECT_EQ(w.FindObjectsOfType<engine::Component>().size(), 7u);  // with both transforms

    std::vector<std::string> tappable;
    for (Tappable* t : w.FindObjectsOfType<Tappable>()) tappable.push_back(t->Label());
    EXPECT_EQ(tappable, (std::vector<std::string>{"a.knob", "b.knob"}));
    // With several matches on one object, the first one added is returned: b.knob came before
    // b.named.
    EXPECT_EQ(b.GetComponent<Tappable>()->Label(), "b.knob");
    EXPECT_EQ(b.GetComponent<Named>()->label, "b.knob");
    EXPECT_EQ(Labels(a.GetComponents<Named>()), (std::vector<std::string>{"a.plate", "a.knob"}));
    // b holds a Knob and a Named. Sharing the base Named with them does not make either one a
    // Plate.
    EXPECT_EQ(b.GetComponent<Plate>(), nullptr);
    EXPECT_EQ(b.GetComponent<Other>(), nullptr);
}

TEST(ComponentLookup, InactiveDestroyedAndSameFrameObjects) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    Object& root = w.CreateObject("root");
    Object& hidden = w.CreateObject("hidden", &root.GetTransform());
    Add<Plate>(root, "root");
    Add<Plate>(hidden, "hidden");
    Named& dropped = Add<Named>(root, "dropped");
    hidden.SetActive(false);
    // Inactive objects are left out unless the lookup is passed true; hidden then comes after
    // root's components, as its object was created later.
    EXPECT_EQ(Labels(w.FindObjectsOfType<Named>()), (std::vector<std::string>{"root", "dropped"}));
    EXPECT_EQ(Labels(w.FindObjectsOfType<Named>(true)),
              (std::vector<std::string>{"root", "dropped", "hidden"}));

    // Destroyed ones go from lookups at once, and stay gone after their removal.
    w.Destroy(dropped);
    Object& brief = w.CreateObject("brief");
    Add<Plate>(brief, "brief");
    EXPECT_EQ(Labels(w.FindObjectsOfType<Named>()), (std::vector<std::string>{"root", "brief"}));
    w.Destroy(brief);
    Object& late = w.CreateObject("late");
    Add<Plate>(late, "late");
    // The removals are still pending here, and the same list is expected after the step. Taking
    // dropped and brief out must therefore not disturb the order of the rest.
    EXPECT_EQ(Labels(w.FindObjectsOfType<Named>(true)), (std::vector<std::string>{"root", "hidden", "late"}));
    ctx.Step();
    EXPECT_EQ(Labels(w.FindObjectsOfType<Named>(true)), (std::vector<std::string>{"root", "hidden", "late"}));
    // hidden is a child of root and goes with it, although it is inactive.
    w.DestroyImmediate(root);
    EXPECT_EQ(Labels(w.FindObjectsOfType<Named>(true)), (std::vector<std::string>{"late"}));
    EXPECT_EQ(w.FindObjectOfType<Knob>(true), nullptr);
}

TEST(ComponentLookup, LookupsVisitOnlyComponentsOfTheTypeAndCheckEachKindOnce) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    constexpr int objects = 200;
    constexpr int knobs = 7;
    for (int i = 0; i < objects; ++i) {
        Object& o = w.CreateObject("o" + std::to_string(i));
        Add<Plate>(o, "plate");
        o.AddComponent<Other>();
        // The multiples of 29 below 200 are 0, 29, 58, 87, 116, 145 and 174, which gives the seven
        // knobs.
        if (i % 29 == 0) Add<Knob>(o, "knob");
    }
    // A type no lookup has named yet: one check for each kind the world has (transform, plate,
    // other, knob), none per component.
    struct Fresh : engine::Component {};
    // The counter belongs to ComponentKind and not to this world, so other tests may have raised
    // it; only the difference counts.
    std::uint64_t checks = ComponentKind::TypeChecks();
    EXPECT_TRUE(w.FindObjectsOfType<Fresh>().empty());
    EXPECT_EQ(ComponentKind::TypeChecks() - checks, 4u);

    std::uint64_t visits = w.LookupVisits();
    EXPECT_EQ(w.FindObjectsOfType<Knob>().size(), std::size_t(knobs));
    EXPECT_EQ(w.FindObjectsOfType<Tappable>().size(), std::size_t(knobs));
    // Two lookups of seven matches each visit 14 components, while the world holds 200 transforms,
    // 200 plates, 200 others and 7 knobs, 607 in all.
    EXPECT_EQ(w.LookupVisits() - visits, 2u * knobs);
    // Every kind has decided on these types now: no more checks, however many components.
    checks = ComponentKind::TypeChecks();
    EXPECT_EQ(w.FindObjectsOfType<Knob>().size(), std::size_t(knobs));
    // Lookups on a single object use the same decisions: 200 calls over all components add no
    // check.
    for (Object* o : w.Objects()) o->GetComponents<Tappable>();
    EXPECT_EQ(ComponentKind::TypeChecks(), checks);
}

TEST(ComponentLookup, RemovingManyInOneFrameKeepsTheRestRunningInOrder) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    struct Counter : engine::Component {
        std::vector<std::string>* log = nullptr;
        Ref<Object> alsoDestroy;
        void Update() override { log->push_back(Owner().Name()); }
        void OnDestroy() override {
            // The handle may be empty, as it is for five of the six counters.
            if (alsoDestroy) GetWorld().Destroy(*alsoDestroy);
        }
    };
    std::vector<std::string> log;
    std::vector<Object*> made;
    for (int i = 0; i < 6; ++i) {
        Object& o = w.CreateObject(std::to_string(i));
        o.AddComponent<Counter>().log = &log;
        made.push_back(&o);
    }
    // 1 takes 4 with it from its destroyed handler; 2's counter goes alone, its object stays.
    made[1]->GetComponent<Counter>()->alsoDestroy = Ref<Object>(made[4]);
    // This frame gets all six counters started before anything is removed.
    ctx.Step();
    w.Destroy(*made[1]);
    w.Destroy(*made[3]);
    w.Destroy(*made[2]->GetComponent<Counter>());
    ctx.Step();
    // Drops what was logged up to and including the frame of the removal, so the next frame shows
    // just the survivors.
    log.clear();
    ctx.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "5"}));
    // Objects 0, 2 and 5 remain; 2 is silent because its counter is gone.
    EXPECT_EQ(w.Objects().size(), 3u);
}

TEST(ComponentLookup, RemovalHandlersDestroyingMoreGoInListOrderAfterThemselves) {
    SceneTestContext ctx;
    auto& w = ctx.World();
    struct Doomed : engine::Component {
        std::vector<std::string>* log = nullptr;
        std::vector<Ref<Object>> takeAlong;
        void OnDestroy() override {
            log->push_back(Owner().Name());
            for (auto& o : takeAlong)
                if (o) GetWorld().Destroy(*o);
        }
    };
    std::vector<std::string> log;
    std::vector<Object*> made;
    for (const char* name : {"a", "b", "c", "d"}) {
        Object& o = w.CreateObject(name);
        o.AddComponent<Doomed>().log = &log;
        made.push_back(&o);
    }
    // b's handler destroys a (before it in the list: removed after the rest) and d (after it: in
    // the same sweep); c goes with its own request.
    made[1]->GetComponent<Doomed>()->takeAlong = {Ref<Object>(made[0]), Ref<Object>(made[3])};
    // c is requested before b but removed after it: the sweep follows the order of the list, not
    // that of the requests.
    w.Destroy(*made[2]);
    w.Destroy(*made[1]);
    ctx.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "d", "a"}));
    // One step is enough for all four, so requests made by handlers during the removal are
    // finished in the same frame.
    EXPECT_TRUE(w.Objects().empty());
}

}  // namespace
