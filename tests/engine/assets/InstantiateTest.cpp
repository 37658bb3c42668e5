/*
 * Checks how a JSON object tree becomes live objects. A test writes a file into a temporary
 * folder, loads it as a template through the world's asset database and instantiates it into the
 * same world. The fixture owns both folder and world, and it registers the probe component's field
 * names before a test body runs, because the files refer to fields by those names. The probe notes
 * what its lifecycle methods saw, which lets a test tell values set before waking from values set
 * later. Faults are read from a memory log sink, which has to exist before the load or
 * instantiation whose lines it should hold.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

using engine::Object;
using engine::ObjectTemplate;
using engine::Ref;
using engine::Transform;

namespace {

// Carries one field for each kind of value the files use: plain values, references to an object, a
// transform and another component, a list of references, and two assets held by shared pointer.
// The defaults are part of the tests: a field that a file leaves out or misspells must still show
// them.
struct Probe : engine::Component {
    float speed = 1;
    std::string label = "none";
    Ref<Object> target;
    Ref<Transform> anchor;
    Ref<Probe> partner;
    std::vector<Ref<Object>> path;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<const ObjectTemplate> prefab;

    // What the moments saw.
    int awakes = 0;
    int enables = 0;
    // Starts at -1, a speed that no file here gives, so a probe that never woke cannot pass for
    // one that woke with its fields set.
    float speedAtAwake = -1;
    std::string targetAtAwake;
    void Awake() override {
        ++awakes;
        speedAtAwake = speed;
        // The name is read through the reference at the moment of waking. A target not yet
        // resolved would store "(empty)", which a later look at the field could no longer reveal.
        targetAtAwake = target ? target->Name() : "(empty)";
    }
    void OnEnable() override { ++enables; }
};

// GoogleTest builds a new fixture for each test, so registered types, loaded assets and objects do
// not carry over from one test to the next.
class Instantiation : public ::testing::Test {
protected:
    Instantiation() {
        // Tree and world are already built when this body runs. The strings are the keys expected
        // under "fields" in the files; a key that is not registered here is reported as an unknown
        // field.
        world.Assets()
            .Reflection()
            .Register<Probe>("Probe")
            .Field("speed", &Probe::speed)
            .Field("label", &Probe::label)
            .Field("target", &Probe::target)
            .Field("anchor", &Probe::anchor)
            .Field("partner", &Probe::partner)
            .Field("path", &Probe::path)
            .Field("material", &Probe::material)
            .Field("prefab", &Probe::prefab);
    }
    // Writes the text and loads it in one step. The path comes without its extension: ".json" is
    // added for the file on disk, while Load takes the bare path. The result is null for a file
    // that cannot be loaded, so callers check it before they dereference it.
    std::shared_ptr<const ObjectTemplate> Template(const std::string& path, const std::string& text) {
        tree.Write(path + ".json", text);
        return world.Assets().Load<const ObjectTemplate>(path);
    }

    // Must stay above the world, whose initializer calls tree.Root(). Members are destroyed in
    // reverse order, so the folder also outlives the world that reads from it.
    testing_support::TempAssetTree tree;
    engine::World world{engine::WorldConfig{tree.Root()}};
};

// Root (1) with Probe 10; children A (2) > B (3) with Probe 11, and an inactive Hidden with a Probe.
constexpr const char* kStairs = R"({"objects": [
  {"name": "Root", "id": 1, "tag": "Stairs",
   "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "components": [{"type": "Probe", "id": 10, "fields": {
       "speed": 3, "label": "root", "target": {"ref": 3}, "anchor": {"ref": 2}, "partner": {"ref": 3},
       "path": [{"ref": 2}, {"ref": 11}, {"ref": 1}, null]}}],
   "children": [
     {"name": "A", "id": 2, "tag": "Step", "transform": {"position": [0, 0.5, 0]},
      "children": [{"name": "B", "id": 3, "transform": {"rotation": [0, 0, 45]},
                    "components": [{"type": "Probe", "id": 11,
                                    "fields": {"partner": {"ref": 10}, "target": {"ref": 11}}}]}]},
     {"name": "Hidden", "active": false, "components": [{"type": "Probe", "fields": {"speed": 7}}]},
     {"name": "Panel", "rectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 1],
                                         "anchoredPosition": [10, -20], "sizeDelta": [300, 40],
                                         "scale": [0.5, 0.5, 1]}}
   ]}
]})";

// Passes when all three components differ by less than 1e-4, which leaves room for float rounding
// in rotations and composed positions.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(Instantiation, CopiesNestedChildrenWithNamesTagsTransformsAndOrder) {
    auto stairs = Template("Prefabs/Stairs", kStairs);
    ASSERT_TRUE(stairs);
    Object& root = world.Instantiate(*stairs);
    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(root.Tag(), "Stairs");
    EXPECT_TRUE(Near(root.GetTransform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(root.GetTransform().LocalEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(root.GetTransform().LocalScale(), {2, 2, 2}));
    // The inactive Hidden counts as a child and keeps its place in file order. Other tests rely on
    // that when they fetch it as child 1.
    ASSERT_EQ(root.GetTransform().ChildCount(), 3);
    EXPECT_EQ(root.GetTransform().GetChild(0)->Owner().Name(), "A");
    EXPECT_EQ(root.GetTransform().GetChild(1)->Owner().Name(), "Hidden");
    EXPECT_EQ(root.GetTransform().GetChild(2)->Owner().Name(), "Panel");

    // The path gives the names from below the root, parted by a slash. B's world position, checked
    // further down, is Root's (1, 2, 3) plus A's offset of 0.5 scaled by Root's 2, so y = 2 + 0.5
    // * 2 = 3. Root's turn about y does not move a point that lies straight above it.
    Transform* b = root.GetTransform().Find("A/B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Parent()->Owner().Tag(), "Step");
    // B has no tag in the file, so this is the default; it does not take over "Step" from its
    // parent.
    EXPECT_EQ(b->Owner().Tag(), "Untagged");
    // The local angles hold B's own 45 degrees, without the 90 about y that Root adds in the
    // world.
    EXPECT_TRUE(Near(b->LocalEulerAngles(), {0, 0, 45}));
    // World placement composes through the copied hierarchy: A sits 0.5 up in Root's scaled space.
    EXPECT_TRUE(Near(b->Position(), {1, 3, 3}));

    // Find returns a plain Transform pointer, and the cast gives null unless the object was
    // created with the RectTransform type. A transform that had merely been given similar values
    // would fail here.
    auto* panel = dynamic_cast<engine::RectTransform*>(root.GetTransform().Find("Panel"));
    ASSERT_TRUE(panel) << "a rectTransform entry makes a rect transform";
    // The layout values are compared exactly, since 0.5 and the small whole numbers have exact
    // float forms.
    EXPECT_EQ(panel->AnchorMin(), glm::vec2(0, 0.5f));
    EXPECT_EQ(panel->AnchorMax(), glm::vec2(1, 0.5f));
    EXPECT_EQ(panel->Pivot(), glm::vec2(0, 1));
    EXPECT_EQ(panel->AnchoredPosition(), glm::vec2(10, -20));
    EXPECT_EQ(panel->SizeDelta(), glm::vec2(300, 40));
    EXPECT_TRUE(Near(panel->LocalScale(), {0.5f, 0.5f, 1}));
}

TEST_F(Instantiation, ReferencesResolveToTheirOwnCopy) {
    auto stairs = Template("Prefabs/Stairs", kStairs);
    ASSERT_TRUE(stairs);
    Object& first = world.Instantiate(*stairs);
    // The second copy comes from the same template object, so ids 1, 2, 3, 10 and 11 now stand for
    // two sets of objects.
    Object& second = world.Instantiate(*stairs);

    // Both copies go through the same checks. If ids were resolved once per template, or across
    // the whole world, one of the two would point into the other.
    for (Object* copy : {&first, &second}) {
        Object& a = copy->GetTransform().Find("A")->Owner();
        Object& b = copy->GetTransform().Find("A/B")->Owner();
        auto* rootProbe = copy->GetComponent<Probe>();
        auto* bProbe = b.GetComponent<Probe>();
        ASSERT_TRUE(rootProbe && bProbe);
        EXPECT_EQ(rootProbe->target.Get(), &b);
        EXPECT_EQ(rootProbe->anchor.Get(), &a.GetTransform()) << "an object id gives its transform";
        EXPECT_EQ(rootProbe->partner.Get(), bProbe) << "an object id gives its component of the field's type";
        EXPECT_EQ(bProbe->partner.Get(), rootProbe) << "a component id gives that component";
        EXPECT_EQ(bProbe->target.Get(), &b)
            << "a component id in an object field gives the component's object";
        // The file lists ids 2, 11, 1 and null. They give A, then B as the owner of component 11,
        // then the root itself, and last an empty entry. The null keeps its slot, so the size is 4
        // and not 3.
        ASSERT_EQ(rootProbe->path.size(), 4u);
        EXPECT_EQ(rootProbe->path[0].Get(), &a);
        EXPECT_EQ(rootProbe->path[1].Get(), &b);
        EXPECT_EQ(rootProbe->path[2].Get(), copy);
        EXPECT_FALSE(rootProbe->path[3]);
    }
    EXPECT_NE(first.GetComponent<Probe>()->target.Get(), second.GetComponent<Probe>()->target.Get());

    // Destroying one copy empties only the handles into it.
    Ref<Object> firstB = first.GetComponent<Probe>()->target;
    Probe* secondProbe = second.GetComponent<Probe>();
    // The destruction takes effect before the call returns and reaches the whole subtree. B, two
    // levels down, is therefore gone when its handle is tested on the next line, and the handle
    // reads empty.
    world.DestroyImmediate(first);
    EXPECT_FALSE(firstB);
    EXPECT_TRUE(secondProbe->target);
    EXPECT_EQ(secondProbe->target->Name(), "B");
}

TEST_F(Instantiation, AwakeAndOnEnableRunBeforeReturnWithFieldsSetAndInactivePartsWait) {
    auto stairs = Template("Prefabs/Stairs", kStairs);
    ASSERT_TRUE(stairs);
    Object& root = world.Instantiate(*stairs);
    auto* probe = root.GetComponent<Probe>();
    // No frame has run yet, so both calls must have come from Instantiate itself.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 1);
    EXPECT_FLOAT_EQ(probe->speedAtAwake, 3);
    EXPECT_EQ(probe->targetAtAwake, "B") << "references are set before any Awake of the copy";
    EXPECT_EQ(root.GetTransform().Find("A/B")->Owner().GetComponent<Probe>()->awakes, 1);

    Object& hidden = root.GetTransform().GetChild(1)->Owner();
    auto* hiddenProbe = hidden.GetComponent<Probe>();
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    EXPECT_EQ(hiddenProbe->awakes, 0);
    // A full frame shows that the probe is not just waking late: as long as its object stays
    // inactive, time alone does not start it.
    world.Frame(1.0 / 60);
    EXPECT_EQ(hiddenProbe->awakes, 0);
    hidden.SetActive(true);
    // Awake runs inside SetActive, with no frame needed in between.
    EXPECT_EQ(hiddenProbe->awakes, 1);
    // The 7 comes from the file, so a probe that wakes long after the instantiation still finds
    // its fields filled.
    EXPECT_FLOAT_EQ(hiddenProbe->speedAtAwake, 7);
}

TEST_F(Instantiation, DisabledComponentsAndInactiveRootsFollowTheTemplate) {
    auto tpl = Template("Prefabs/Flags", R"({"objects": [
      {"name": "Off", "active": false, "components": [{"type": "Probe"}]},
      {"name": "On", "components": [{"type": "Probe", "enabled": false}, {"type": "Probe"}]}]})");
    ASSERT_TRUE(tpl);
    // The file has two roots. Instantiate returns the first of them even though it is inactive, so
    // the second has to be looked up by name.
    Object& off = world.Instantiate(*tpl);
    EXPECT_EQ(off.Name(), "Off");
    EXPECT_FALSE(off.ActiveSelf());
    EXPECT_EQ(off.GetComponent<Probe>()->awakes, 0);

    Object* on = world.Find("On");
    ASSERT_TRUE(on) << "every root of the file is created";
    auto probes = on->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    // The probes come back in file order. The disabled one sits on an active object, so it wakes
    // but is not enabled: awakes is 1 and enables is 0. Only an inactive object holds back Awake
    // as well.
    EXPECT_FALSE(probes[0]->Enabled());
    EXPECT_EQ(probes[0]->awakes, 1);
    EXPECT_EQ(probes[0]->enables, 0);
    EXPECT_EQ(probes[1]->enables, 1);
}

TEST_F(Instantiation, ParentPositionAndRotationOverloadsPlaceTheCopy) {
    auto stairs = Template("Prefabs/Stairs", kStairs);
    ASSERT_TRUE(stairs);
    Object& holder = world.CreateObject("Holder");
    // The holder is moved but neither turned nor scaled, so a child's world position is its local
    // one plus (10, 0, 0): (1, 2, 3) becomes (11, 2, 3).
    holder.GetTransform().SetPosition({10, 0, 0});

    Object& local = world.Instantiate(*stairs, &holder.GetTransform());
    EXPECT_EQ(local.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_TRUE(Near(local.GetTransform().LocalPosition(), {1, 2, 3})) << "the template's values stay local";
    EXPECT_TRUE(Near(local.GetTransform().Position(), {11, 2, 3}));

    glm::quat turn = engine::EulerToQuat({0, 0, 90});
    // Position and rotation given here are world values and replace those of the template's root.
    // The copy ends up at (5, 5, 5) in the world although its parent stands at x = 10.
    Object& placed = world.Instantiate(*stairs, &holder.GetTransform(), {5, 5, 5}, turn);
    EXPECT_EQ(placed.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_TRUE(Near(placed.GetTransform().Position(), {5, 5, 5}));
    EXPECT_TRUE(Near(placed.GetTransform().EulerAngles(), {0, 0, 90}));

    Object& inactiveHolder = world.CreateObject("Sleeping");
    inactiveHolder.SetActive(false);
    Object& waiting = world.Instantiate(*stairs, &inactiveHolder.GetTransform());
    EXPECT_EQ(waiting.GetComponent<Probe>()->awakes, 0) << "under an inactive parent nothing wakes yet";
    // The copy's own active flag was on all along. Activating the parent makes it active in the
    // hierarchy, and that is what wakes it.
    inactiveHolder.SetActive(true);
    EXPECT_EQ(waiting.GetComponent<Probe>()->awakes, 1);
}

TEST_F(Instantiation, AssetReferencesAreSharedPerPath) {
    // The material and the coin are written before the templates that name them are loaded. A and
    // B both use the path "Materials/Wall", so sharing is tested within one template and across
    // two.
    tree.Write("Materials/Wall.mat.json", R"({"colors": {"_Color": [1, 0, 0, 1]}})");
    tree.Write("Prefabs/Coin.json", R"({"objects": [{"name": "Coin", "components": [{"type": "Probe"}]}]})");
    auto a = Template("Prefabs/A", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
        "fields": {"material": {"asset": "Materials/Wall"}, "prefab": {"asset": "Prefabs/Coin"}}}]}]})");
    auto b = Template("Prefabs/B", R"({"objects": [{"name": "B", "components": [{"type": "Probe",
        "fields": {"material": {"asset": "Materials/Wall"}}}]}]})");
    ASSERT_TRUE(a && b);
    auto* p1 = world.Instantiate(*a).GetComponent<Probe>();
    auto* p2 = world.Instantiate(*a).GetComponent<Probe>();
    auto* p3 = world.Instantiate(*b).GetComponent<Probe>();
    // Loading by path must give the very instance the probes hold: comparing shared pointers
    // compares addresses, not colours.
    auto wall = world.Assets().Load<engine::Material>("Materials/Wall");
    ASSERT_TRUE(wall);
    EXPECT_EQ(p1->material, wall);
    EXPECT_EQ(p2->material, wall);
    EXPECT_EQ(p3->material, wall);
    // The change goes through the handle loaded here and is read back through a probe made from
    // the other template.
    wall->SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(p3->material->GetColor("_Color"), glm::vec4(0, 1, 0, 1))
        << "one instance: a change shows everywhere";

    ASSERT_TRUE(p1->prefab);
    // An asset field that names a template holds the same cached object as a direct load, and it
    // can be passed straight to Instantiate.
    EXPECT_EQ(p1->prefab, world.Assets().Load<const ObjectTemplate>("Prefabs/Coin"));
    EXPECT_EQ(world.Instantiate(*p1->prefab).Name(), "Coin");
}

TEST_F(Instantiation, BadPartsAreReportedWithFileAndObjectAndTheRestLoads) {
    // Created before the load, because these faults are reported while the file is read and not
    // when it is instantiated.
    engine::MemoryLogSink log;
    auto tpl = Template("Prefabs/Faulty", R"({"objects": [
      {"name": "Root", "id": 1, "colour": "red", "components": [
         {"type": "Nonexistent", "fields": {"x": 1}},
         {"type": "Probe", "id": 1, "fields": {"label": "kept", "sped": 2, "target": {"ref": 99}}}],
       "children": [{"name": "Child", "transform": {"position": [1, 2, 3]},
                     "components": [{"type": "Probe", "fields": {"speed": 4}}]}, 3]}]})");
    ASSERT_TRUE(tpl);
    const std::string where = "Prefabs/Faulty.json: object 'Root'";
    // One line for each fault, with the way from the file through the object to the field. List
    // entries count from 0: Child is entry 0 of the children, and the bare number 3 is entry 1.
    const std::vector<std::string> expected = {
        where + ": unknown key 'colour'",
        where + ": components: unknown component type 'Nonexistent'",
        where + ": components.Probe.id: id 1 is used twice in this file",
        where + ": Probe: unknown field 'sped'",
        where + ": Probe.target: no object or component has id 99 in this file",
        where + ": entry 1 of the object list is not an object",
    };
    for (const std::string& line : expected) EXPECT_TRUE(log.Contains(line)) << line;
    // Equal counts rule out further lines. The fields of the unknown component type, for instance,
    // bring no complaint of their own.
    EXPECT_EQ(log.Lines().size(), expected.size());

    Object& root = world.Instantiate(*tpl);
    auto* probe = root.GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(root.Components().size(), 2u) << "the unknown component is left out";
    // The value 2 stood under the misspelt key "sped" and is dropped with it, so speed keeps its
    // default of 1.
    EXPECT_FLOAT_EQ(probe->speed, 1);
    EXPECT_EQ(probe->label, "kept");
    EXPECT_FALSE(probe->target);
    // The broken entry beside Child in the list does not stop Child from being built with its own
    // fields and position.
    Object& child = root.GetTransform().GetChild(0)->Owner();
    EXPECT_FLOAT_EQ(child.GetComponent<Probe>()->speed, 4);
    EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
}

// A file whose values have the wrong types (numbers as text, say) was not written for this game:
// loading what is left of it would give a level with nothing to play.
TEST_F(Instantiation, ValuesOfTheWrongTypeMakeTheWholeFileOneThatCannotBeLoaded) {
    engine::MemoryLogSink log;
    // Four values have the wrong type: speed as text, Child's id as text, a position of two
    // numbers, and a plain number for anchor. The unknown key and the missing id 99 are not among
    // them. The error line calls Child's id the first although Root's speed stands earlier in the
    // text, so "first" follows the order of reading, not of writing.
    auto tpl = Template("Prefabs/Faulty", R"({"objects": [
      {"name": "Root", "id": 1, "colour": "red", "components": [
         {"type": "Probe", "fields": {"speed": "fast", "label": "kept", "target": {"ref": 99}}}],
       "children": [{"name": "Child", "id": "2", "transform": {"position": [1, 2]},
                     "components": [{"type": "Probe", "fields": {"speed": 4, "anchor": 5}}]}]}]})");
    EXPECT_FALSE(tpl);
    // The faults that would each get a line in a loadable file, such as the unknown key, are not
    // listed once the whole file is refused.
    EXPECT_EQ(log.Lines().size(), 1u) << "one line, not one per value";
    EXPECT_TRUE(
        log.Contains("Prefabs/Faulty.json: the file cannot be loaded: 4 values are of the wrong type, the "
                     "first: Prefabs/Faulty.json: object 'Root/Child': id: expected an integer, got string"));
    EXPECT_FALSE(world.Assets().Load<const ObjectTemplate>("Prefabs/Faulty")) << "and it is not kept";
}

TEST_F(Instantiation, ReferenceOfTheWrongKindReadsEmptyWithAnErrorLine) {
    struct Other : engine::Component {};
    // Registered without fields: it only has to make id 5 a real component whose type does not fit
    // the partner field.
    world.Assets().Reflection().Register<Other>("Other");
    auto tpl = Template("Prefabs/Kinds", R"({"objects": [{"name": "R", "components": [
        {"type": "Other", "id": 5}, {"type": "Probe", "fields": {"partner": {"ref": 5}}}]}]})");
    ASSERT_TRUE(tpl);
    // Opened after the load, so the line it catches must come from Instantiate. An id that is
    // missing from the file is already reported at load, while a mismatch of type shows when the
    // reference is resolved in the copy.
    engine::MemoryLogSink log;
    Object& r = world.Instantiate(*tpl);
    EXPECT_FALSE(r.GetComponent<Probe>()->partner);
    EXPECT_TRUE(log.Contains(
        "Prefabs/Kinds.json: object 'R': Probe.partner: the referenced id is not of the field's type"));
}

}  // namespace
