/*
 * Checks that engine component types can be filled from JSON object files: each test writes a file
 * into a temporary asset tree, loads it as a template, instantiates it in a world and compares the
 * live components with the values in the file. The fixture supplies the world, a small set of
 * shared assets and one game-side component whose references point at engine components. Two tests
 * take well-formed files and also expect a silent log; another runs a physics frame on loaded
 * colliders. The remaining tests feed in faulty files or a clashing type name and compare the
 * logged messages word for word, so rewording an engine message breaks them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/assets/AssetBytes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Object;
using engine::ObjectTemplate;
using engine::Ref;

namespace {

// A game-side component that points at engine components of the same file.
struct Wiring : engine::Component {
    // The declared type of each reference decides what an id in the file resolves to: an object id
    // yields that object's component of this type, while a component id names the component
    // directly.
    Ref<engine::Image> icon;
    Ref<engine::Button> button;
    Ref<engine::Rigidbody> body;
    // Counted by the callback below and not registered for reflection, so a file cannot set it and
    // it starts at 0 in every copy.
    int triggers = 0;
    void OnTriggerEnter(engine::Collider&) override { ++triggers; }
};

// Each test gets a fresh fixture, so files, cached assets and registered types from one test are
// not seen by the next.
class EngineTypes : public ::testing::Test {
protected:
    // Runs after both members are built. Wiring has to be registered before a template that names
    // it is loaded, and the assets have to be on disk before a test refers to them.
    EngineTypes() {
        world.Assets()
            .Reflection()
            .Register<Wiring>("Wiring")
            .Field("icon", &Wiring::icon)
            .Field("button", &Wiring::button)
            .Field("body", &Wiring::body);
        // The suffix belongs to the asset type and is left out when the asset is requested:
        // "Materials/Wall" asked for as a Material is read from Materials/Wall.mat.json, whereas
        // an object template uses plain .json.
        tree.Write("Materials/Wall.mat.json", R"({"colors": {"_Color": [1, 0, 0, 1]}})");
        tree.Write("Materials/Trim.mat.json", R"({"colors": {"_Color": [0, 0, 1, 1]}})");
        tree.Write("Materials/Sky.mat.json",
                   R"({"shader": "skybox", "colors": {"_Tint": [0.5, 0.5, 1, 1]}})");
        // Two pixels in one row, four bytes each: opaque red, then green with alpha 128. The last
        // byte, index 7, is what the sprite test reads back.
        tree.Write("Sprites/coin.png", testing_support::PngBytes(2, 1, {255, 0, 0, 255, 0, 255, 0, 128}));
        // 4000 mono samples at 8000 per second last 4000 / 8000 = 0.5 seconds, the length the
        // audio test expects.
        tree.Write("Sounds/coin.wav",
                   testing_support::WavBytes(8000, 1, std::vector<std::int16_t>(4000, 100)));
        tree.Write("Models/statue.figure.json", R"({"parts": [{"name": "block", "shape": "Box"}]})");
        // The condition on Win leaves out "value" and is expected to hold when isWin is true.
        // Since isWin defaults to true, a new animator begins in Win. Idle has no conditions and
        // stands last, as the state left when the others do not apply.
        tree.Write("Animators/Runner.controller.json", R"({
            "parameters": [{"name": "isStart"}, {"name": "isWin", "defaultValue": true}],
            "states": [{"name": "Win", "clip": "Anim/win", "conditions": [{"parameter": "isWin"}]},
                       {"name": "Run", "clip": "Anim/run", "conditions": [{"parameter": "isStart", "value": true}]},
                       {"name": "Idle", "clip": "Anim/idle"}]})");
    }
    // Writes the text as path.json, loads it as a template and returns the root object of a new
    // copy. Loaded assets are cached by path, so reusing a path within one test reads the new text
    // only after the earlier template has been unloaded.
    Object& Copy(const std::string& path, const std::string& text) {
        tree.Write(path + ".json", text);
        auto tpl = world.Assets().Load<const ObjectTemplate>(path);
        EXPECT_TRUE(tpl);
        return world.Instantiate(*tpl);
    }
    // Takes a child name or a slash-separated path such as "Next/Label", relative to the given
    // root. The result of Find is dereferenced at once, so the path must exist.
    Object& Child(Object& root, std::string_view path) { return root.GetTransform().Find(path)->Owner(); }

    // Must stay declared before world: members are built in declaration order, and world reads the
    // tree's root path in its initializer. Destruction runs the other way, so the directory
    // outlives the world that loads from it.
    testing_support::TempAssetTree tree;
    engine::World world{engine::WorldConfig{tree.Root()}};
};

// Compares per component with a tolerance of 0.00001, for values such as 0.1 that have no exact
// binary form. Values such as 0.5 or 0.25 are exact and are compared with plain equality
// elsewhere.
bool Near(glm::vec4 a, glm::vec4 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

TEST_F(EngineTypes, PhysicsAndRenderFieldsArriveFromTheFile) {
    // Has to exist before Copy, since the messages of interest are logged during loading and
    // instantiation.
    engine::MemoryLogSink log;
    Object& root = Copy("Prefabs/Level", R"({"objects": [{"name": "Level", "children": [
      {"name": "Runner", "id": 1, "components": [
         {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [1, 2, 0.5], "isTrigger": true}},
         {"type": "BoxCollider", "enabled": false},
         {"type": "Rigidbody", "id": 2, "fields": {"isKinematic": true, "constraints": "FreezeRotation"}},
         {"type": "Animator", "fields": {"controller": {"asset": "Animators/Runner"}}},
         {"type": "Wiring", "fields": {"body": {"ref": 1}}}]},
      {"name": "Crate", "components": [{"type": "Rigidbody", "fields": {"constraints": 6}},
                                       {"type": "BoxCollider"}]},
      {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
         "fieldOfView": 40, "nearClipPlane": 0.5, "farClipPlane": 300, "clearFlags": "SolidColor",
         "clearColor": [0.1, 0.2, 0.3, 1]}}]},
      {"name": "Wall", "components": [{"type": "MeshRenderer", "fields": {
         "mesh": "Cylinder", "sharedMaterial": {"asset": "Materials/Wall"}}}]},
      {"name": "Statue", "components": [{"type": "MeshRenderer", "fields": {
         "mesh": "Model", "model": {"asset": "Models/statue"}, "sharedMaterials": [{"asset": "Materials/Trim"}, {"asset": "Materials/Wall"}]}}]},
      {"name": "Lighting", "components": [{"type": "RenderSettings", "fields": {"skybox": {"asset": "Materials/Sky"}}}]}
    ]}]})");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    Object& runner = Child(root, "Runner");
    auto colliders = runner.GetComponents<engine::BoxCollider>();
    // A fatal check, because the lines below index both entries; the components are expected in
    // the order of the file.
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(colliders[0]->BoxCenter(), glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(colliders[0]->BoxSize(), glm::vec3(1, 2, 0.5f));
    EXPECT_TRUE(colliders[0]->IsTrigger());
    EXPECT_TRUE(colliders[0]->Enabled());
    EXPECT_FALSE(colliders[1]->Enabled());
    EXPECT_EQ(colliders[1]->BoxSize(), glm::vec3(1)) << "an entry without fields keeps the defaults";
    auto* body = runner.GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic);
    // The name stands for a combination of bits, 16 + 32 + 64 = 112. The Crate object below gives
    // its mask as the number 6, which is 2 + 4, so the field accepts both forms.
    EXPECT_EQ(body->constraints, 16 | 32 | 64) << "an enumeration name";
    // The file says ref 1, the id of the Runner object, although the body has its own id 2. The
    // field's type picks the Rigidbody out of Runner's components.
    EXPECT_EQ(runner.GetComponent<Wiring>()->body.Get(), body) << "an object id gives its body";
    EXPECT_EQ(Child(root, "Crate").GetComponent<engine::Rigidbody>()->constraints, 6) << "bits as a number";

    auto* animator = runner.GetComponent<engine::Animator>();
    ASSERT_TRUE(animator->Controller());
    EXPECT_EQ(animator->Controller()->name, "Runner");
    EXPECT_FALSE(animator->GetBool("isStart"));
    EXPECT_TRUE(animator->GetBool("isWin")) << "parameters start at the controller's defaults";
    ASSERT_TRUE(animator->CurrentState());
    EXPECT_EQ(animator->CurrentState()->name, "Win");
    animator->SetBool("isWin", false);
    animator->SetBool("isStart", true);
    // With isWin false and isStart true, Win no longer applies and Run is expected ahead of the
    // unconditional Idle. No frame is run in between, so the current state must follow the
    // parameters directly.
    EXPECT_EQ(animator->CurrentState()->clip, "Anim/run");

    auto* camera = engine::Camera::Main(world);
    ASSERT_TRUE(camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 300);
    EXPECT_EQ(camera->clearFlags, engine::Camera::ClearFlags::SolidColor);
    EXPECT_TRUE(Near(camera->clearColor, {0.1f, 0.2f, 0.3f, 1}));

    // Loading the path again must give the instance the renderers already hold, so the comparisons
    // below test identity through the cache and not equal colours.
    auto wall = world.Assets().Load<engine::Material>("Materials/Wall");
    auto* wallRenderer = Child(root, "Wall").GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(wallRenderer->mesh, engine::MeshRenderer::MeshKind::Cylinder);
    EXPECT_EQ(wallRenderer->SharedMaterial(), wall) << "the one shared instance of the path";
    auto* statue = Child(root, "Statue").GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(statue->mesh, engine::MeshRenderer::MeshKind::Model);
    ASSERT_TRUE(statue->model);
    EXPECT_EQ(statue->model->name, "statue");
    ASSERT_EQ(statue->sharedMaterials.size(), 2u);
    EXPECT_EQ(statue->sharedMaterials[0]->Name(), "Trim");
    EXPECT_EQ(statue->sharedMaterials[1], wall);

    auto* settings = engine::RenderSettings::Of(world);
    ASSERT_TRUE(settings && settings->skybox);
    EXPECT_EQ(settings->skybox->Shader(), "skybox");
    EXPECT_EQ(settings->skybox->GetColor("_Tint"), glm::vec4(0.5f, 0.5f, 1, 1));
}

TEST_F(EngineTypes, CollidersAndBodiesFromTheFileTakePartInPhysics) {
    // The coin sits at z = 3 and its collider centre is offset by -2.5, which puts the trigger at
    // z = 0.5. With the default size of 1 it spans z from 0 to 1 and overlaps the runner's box,
    // which spans -0.5 to 0.5. Were the centre ignored, it would span 2.5 to 3.5 and miss.
    Object& root = Copy("Prefabs/Pickup", R"({"objects": [{"name": "Track", "children": [
      {"name": "Runner", "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}},
                                        {"type": "BoxCollider"}, {"type": "Wiring"}]},
      {"name": "Coin", "transform": {"position": [0, 0, 3]},
       "components": [{"type": "BoxCollider", "fields": {"center": [0, 0, -2.5], "isTrigger": true}}]}]}]})");
    // A single frame is enough for the overlap to be found, and the expected count of 1 means the
    // entry is reported once.
    world.Frame(1.0 / 30);
    EXPECT_EQ(Child(root, "Runner").GetComponent<Wiring>()->triggers, 1)
        << "the coin's trigger reaches the runner only through its centre from the file";
}

TEST_F(EngineTypes, AudioAndUiFieldsArriveFromTheFileWithAssetsAndReferences) {
    engine::MemoryLogSink log;
    // The file has two top-level objects. Copy returns the first, Sound, so Canvas is looked up by
    // name in the world further down. The ids 2, 3 and 11 are shared by objects and components,
    // and the Wiring entry refers to ids that appear later in the file.
    Object& root = Copy("Prefabs/Hud", R"({"objects": [
      {"name": "Sound", "components": [
         {"type": "AudioSource", "fields": {"clip": {"asset": "Sounds/coin"}, "volume": 0.25, "mute": true,
                                            "loop": true, "playOnAwake": true}},
         {"type": "VideoPlayer", "enabled": false, "fields": {"clipPath": "Video/splash", "length": 2.5,
                                                             "loop": true, "playOnAwake": true}}]},
      {"name": "Canvas", "rectTransform": {}, "components": [
         {"type": "Canvas", "fields": {"referenceResolution": [720, 1280], "matchWidthOrHeight": 1, "sortOrder": 3}},
         {"type": "Wiring", "fields": {"icon": {"ref": 11}, "button": {"ref": 3}}}],
       "children": [
         {"name": "Timer", "id": 2, "rectTransform": {}, "components": [
            {"type": "Image", "id": 11, "fields": {"sprite": {"asset": "Sprites/coin"}, "color": [1, 0.5, 0, 0.75],
                                                   "type": "Filled", "fillMethod": "Horizontal", "fillOrigin": "Right",
                                                   "fillClockwise": false, "fillAmount": 0.25, "raycastTarget": false}}]},
         {"name": "Next", "id": 3, "rectTransform": {}, "components": [
            {"type": "MeshGraphic", "fields": {"color": [0, 0, 0, 0.5]}},
            {"type": "Button", "fields": {"interactable": false}}],
          "children": [{"name": "Label", "rectTransform": {}, "components": [
            {"type": "Text", "fields": {"text": "下一关 Next", "font": "Fonts/title", "fontSize": 48,
                                        "color": [1, 1, 0, 1], "alignment": "MiddleCenter", "raycastTarget": false}}]}]},
         {"name": "Tag", "components": [
            {"type": "Text", "fields": {"text": "x5", "worldSpace": true, "characterSize": 0.25}}]}]}]})");
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    auto* source = root.GetComponent<engine::AudioSource>();
    auto clip = world.Assets().Load<const engine::AudioClip>("Sounds/coin");
    ASSERT_TRUE(clip);
    EXPECT_EQ(source->clip, clip);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    EXPECT_TRUE(source->Mute());
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->IsPlaying()) << "playOnAwake plays the clip once the copy is active";
    auto* video = root.GetComponent<engine::VideoPlayer>();
    EXPECT_FALSE(video->Enabled());
    EXPECT_EQ(video->clipPath, "Video/splash");
    EXPECT_DOUBLE_EQ(video->length, 2.5);
    EXPECT_TRUE(video->loop);
    EXPECT_TRUE(video->playOnAwake);
    // The file sets playOnAwake for this player as well as for the audio source, so the disabled
    // state alone is what keeps it from starting.
    EXPECT_FALSE(video->IsPlaying()) << "a disabled player does not start";

    Object& canvasObject = *world.Find("Canvas");
    auto* canvas = canvasObject.GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->referenceResolution, glm::vec2(720, 1280));
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 1);
    EXPECT_EQ(canvas->sortOrder, 3);

    auto* image = Child(canvasObject, "Timer").GetComponent<engine::Image>();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite(), world.Assets().Load<const engine::Sprite>("Sprites/coin"));
    EXPECT_EQ(image->GetSprite()->width, 2);
    EXPECT_EQ(image->GetSprite()->Pixels()[7], 128);
    EXPECT_EQ(image->Color(), glm::vec4(1, 0.5f, 0, 0.75f));
    EXPECT_EQ(image->GetType(), engine::Image::Type::Filled);
    EXPECT_EQ(image->GetFillMethod(), engine::Image::FillMethod::Horizontal);
    EXPECT_EQ(image->GetFillOrigin(), engine::Image::FillOrigin::Right);
    EXPECT_FALSE(image->FillClockwise());
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FALSE(image->RaycastTarget());

    Object& next = Child(canvasObject, "Next");
    auto* button = next.GetComponent<engine::Button>();
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(next.GetComponent<engine::MeshGraphic>()->Color(), glm::vec4(0, 0, 0, 0.5f));
    // The file does not mention raycastTarget here, so this checks the default of true; the image
    // and the label turn it off explicitly.
    EXPECT_TRUE(next.GetComponent<engine::MeshGraphic>()->RaycastTarget());
    auto* label = Child(canvasObject, "Next/Label").GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "下一关 Next");
    EXPECT_EQ(label->font, "Fonts/title");
    EXPECT_EQ(label->fontSize, 48);
    EXPECT_EQ(label->Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(label->alignment, engine::Text::Alignment::MiddleCenter);
    EXPECT_FALSE(label->RaycastTarget());
    EXPECT_FALSE(label->worldSpace);
    auto* tag = Child(canvasObject, "Tag").GetComponent<engine::Text>();
    EXPECT_TRUE(tag->worldSpace);
    EXPECT_FLOAT_EQ(tag->characterSize, 0.25f);

    auto* wiring = canvasObject.GetComponent<Wiring>();
    // Id 11 belongs to the Image entry itself, whereas id 3 below belongs to the Next object,
    // which also carries a MeshGraphic; the Button is chosen because of the field's type.
    EXPECT_EQ(wiring->icon.Get(), image) << "a component id";
    EXPECT_EQ(wiring->button.Get(), button) << "an object id gives its component of the field's type";
}

TEST_F(EngineTypes, BadValuesOfEngineFieldsAreReportedAndKeepTheirDefaults) {
    // One faulty entry with the message it must cause. The flag separates two outcomes: a value of
    // the wrong JSON type rejects the whole file, while an unknown name, an unknown field or an
    // asset that cannot be loaded is reported and the object is still made.
    struct Case {
        const char* component;  // one component entry
        const char* error;      // expected after "Prefabs/Bad.json: object 'Bad': "
        bool wrongType;         // a value of the wrong type: the file is not loaded at all
    };
    // "Materials/Wall" exists, but only as a material, so asking for it as a sprite fails just
    // like a missing path. The sharedMaterials case puts its bad value second to show that the
    // message carries the element's index, [1].
    const Case cases[] = {
        {R"({"type": "Rigidbody", "fields": {"constraints": "FreezeEverything"}})",
         "Rigidbody.constraints: 'FreezeEverything' is not a known name of the field's enumeration", false},
        {R"({"type": "BoxCollider", "fields": {"size": [1, 2]}})",
         "BoxCollider.size: expected an array of 3 numbers", true},
        {R"({"type": "Image", "fields": {"sprite": {"asset": "Sprites/none"}}})",
         "Image.sprite: asset 'Sprites/none' could not be loaded", false},
        {R"({"type": "Image", "fields": {"sprite": {"asset": "Materials/Wall"}}})",
         "Image.sprite: asset 'Materials/Wall' could not be loaded", false},
        {R"({"type": "AudioSource", "fields": {"clip": "Sounds/coin"}})",
         "AudioSource.clip: expected {\"asset\": \"path\"} or null", true},
        {R"({"type": "Text", "fields": {"alignment": "Centre"}})",
         "Text.alignment: 'Centre' is not a known name of the field's enumeration", false},
        {R"({"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": "Materials/Wall"}, 3]}})",
         "MeshRenderer.sharedMaterials[1]: expected {\"asset\": \"path\"} or null", true},
        {R"({"type": "Camera", "fields": {"fov": 30}})", "Camera: unknown field 'fov'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A new sink for each case, so that a message from an earlier case cannot satisfy this
        // one's check.
        engine::MemoryLogSink log;
        std::string text =
            std::string(R"({"objects": [{"name": "Bad", "components": [)") + c.component + "]}]}";
        std::string error = std::string("Prefabs/Bad.json: object 'Bad': ") + c.error;
        if (c.wrongType) {
            tree.Write("Prefabs/Bad.json", text);
            // Copy is not used here because it expects the load to succeed and dereferences the
            // result.
            EXPECT_FALSE(world.Assets().Load<const ObjectTemplate>("Prefabs/Bad"));
            EXPECT_TRUE(
                log.Contains("Prefabs/Bad.json: the file cannot be loaded: 1 value is of the wrong type, "
                             "the first: " +
                             error));
            // The fault appears only inside the summary message, with no separate line for the
            // field.
            EXPECT_EQ(log.Lines().size(), 1u);
            // Skips the unloading below: no template came out of the load, and the next case
            // relies on the failed path being read afresh.
            continue;
        }
        Object& bad = Copy("Prefabs/Bad", text);
        EXPECT_TRUE(log.Contains(error));
        // The file lists one component; the other is one the object has without being told.
        ASSERT_EQ(bad.Components().size(), 2u) << "the component is still made";
        // Drop the cached template so that the next case's file is read.
        world.DestroyImmediate(bad);
        // Has to come after the copy is destroyed, so that it no longer uses the template. The
        // handle inside Copy was released when that function returned.
        world.Assets().UnloadUnused();
    }
    engine::MemoryLogSink log;
    // Both components carry one bad value. The bad ones must fall back to 0 and to no sprite,
    // while fillAmount, next to the bad sprite, must still arrive as 0.5.
    Object& defaults = Copy("Prefabs/Bad", R"({"objects": [{"name": "Bad", "components": [
        {"type": "Rigidbody", "fields": {"constraints": "FreezeEverything"}},
        {"type": "Image", "fields": {"sprite": {"asset": "Sprites/none"}, "fillAmount": 0.5}}]}]})");
    EXPECT_EQ(defaults.GetComponent<engine::Rigidbody>()->constraints, 0);
    EXPECT_FALSE(defaults.GetComponent<engine::Image>()->GetSprite());
    EXPECT_FLOAT_EQ(defaults.GetComponent<engine::Image>()->FillAmount(), 0.5f)
        << "good fields beside bad ones";
}

TEST_F(EngineTypes, AnimatorControllerFileFaultsAreReported) {
    // Two faults in one file: a number where a boolean is expected, and a field the type does not
    // have. Unlike an object template, a controller with a value of the wrong type still loads,
    // with that value left at its default.
    tree.Write("Animators/Broken.controller.json", R"({"parameters": [{"name": "isStart", "defaultValue": 1}],
                                                      "layers": []})");
    tree.Write("Animators/List.controller.json", "[]");
    engine::MemoryLogSink log;
    auto broken = world.Assets().Load<const engine::AnimatorController>("Animators/Broken");
    ASSERT_TRUE(broken) << "what could be read is kept";
    ASSERT_EQ(broken->parameters.size(), 1u);
    EXPECT_EQ(broken->parameters[0].name, "isStart");
    EXPECT_FALSE(broken->parameters[0].defaultValue) << "the faulty value keeps its default";
    EXPECT_TRUE(
        log.Contains("Animators/Broken.controller.json: AnimatorController.parameters[0].defaultValue: "
                     "expected true or false, got number"));
    EXPECT_TRUE(log.Contains("Animators/Broken.controller.json: AnimatorController: unknown field 'layers'"));
    // An array at the top level leaves nothing to read as a controller, so the load gives nothing,
    // in contrast to the broken file above.
    EXPECT_FALSE(world.Assets().Load<const engine::AnimatorController>("Animators/List"));
    EXPECT_TRUE(log.Contains("Animators/List.controller.json: AnimatorController: expected an object"));
}

TEST_F(EngineTypes, AnotherTypeCannotTakeAnEngineTypesName) {
    struct Badge : engine::Component {
        int level = 0;
    };
    engine::MemoryLogSink log;
    // The refused registration must still return something on which Field can be called. The check
    // for exactly one log line below also shows that the chained Field call adds no message of its
    // own.
    world.Assets().Reflection().Register<Badge>("Image").Field("level", &Badge::level);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Type 'Image' not registered: the name belongs to another type");

    Object& o = Copy("Prefabs/Badge", R"({"objects": [{"name": "B", "components": [
        {"type": "Image", "fields": {"fillAmount": 0.5, "level": 3}}]}]})");
    auto* image = o.GetComponent<engine::Image>();
    ASSERT_TRUE(image) << "the name still makes the engine's image";
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    // Shows that the refused registration did not add level to the engine's Image: the field stays
    // unknown, while fillAmount beside it is applied.
    EXPECT_TRUE(log.Contains("Prefabs/Badge.json: object 'B': Image: unknown field 'level'"));
}

}  // namespace
