/*
 * Writes small scene files into a temporary asset tree, asks the SceneManager to load them, steps
 * the world and reads a journal of what the components heard. A request is checked at once and
 * returns false if the scene cannot be had; otherwise it stays pending until the next frame
 * begins. That frame removes the old scene's objects except those marked to survive, makes the new
 * scene current, wakes its objects and starts them. Marker components record the order of these
 * moments, and most tests compare it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "SceneTestContext.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"

using engine::Object;
using engine::Ref;
using engine::SceneManager;
using testing_support::Journal;

namespace {

// Markers named in a scene file are created by the loader, which cannot pass them a journal, so
// they write through this pointer. The fixture sets it before a scene is loaded.
Journal* journal = nullptr;

// Writes "<label>:<moment>" for each moment it hears; Awake also notes the scene that is current.
struct Marker : engine::Component {
    std::string label = "?";
    std::string loadOnUpdate;

    void Note(const std::string& moment) { journal->Add(label + ":" + moment); }
    void Awake() override { Note("Awake in " + GetWorld().Scenes().Current().name); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (loadOnUpdate.empty()) return;
        // Empties the name before the call, so the marker asks once and not again in the following
        // frames.
        GetWorld().Scenes().LoadScene(std::exchange(loadOnUpdate, ""));
        Note("asked");
    }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter " + other.Owner().Name()); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit " + other.Owner().Name()); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Looks for the other objects of its scene while it wakes.
struct Seeker : engine::Component {
    // One sign per lookup, '+' for found and '-' for not: the four names in order, then the tag,
    // then the component type.
    std::string seen;
    void Awake() override {
        engine::World& world = GetWorld();
        for (const char* name : {"Early", "Late", "Late/Inside", "Off"}) seen += world.Find(name) ? "+" : "-";
        seen += world.FindWithTag("Player") ? "+" : "-";
        seen += world.FindObjectOfType<Marker>() ? "+" : "-";
    }
};

// Removes another root of its scene at once while it wakes.
struct Remover : engine::Component {
    void Awake() override {
        // Happens in the middle of waking the scene, so the loader has to cope with a root that
        // vanishes before its turn.
        if (Object* other = GetWorld().Find("Late")) GetWorld().DestroyImmediate(*other);
    }
};

// Builds a scene with one root that carries a Marker. The root's position (0, 1, 0) differs from
// the origin, so a test can see that values came from the file. The texts are pasted in without
// escaping: root and label must not contain quotes or backslashes, and children must be a list of
// JSON objects or empty.
std::string SceneFile(const std::string& root, const std::string& label, const std::string& children = "") {
    return R"({"objects": [{"name": ")" + root + R"(", "transform": {"position": [0, 1, 0]},
        "components": [{"type": "Marker", "fields": {"label": ")" +
           label + R"("}}],
        "children": [)" +
           children + "]}]}";
}

class Scenes : public ::testing::Test {
protected:
    // The members, the world among them, exist before this body runs, so the tests count on the
    // world reading ProjectSettings.json later than its construction. The component types are
    // registered here because the scene files name them by these strings.
    Scenes() {
        journal = &log;
        // The place in this list is the build index: startup is 0 and game is 1. The scene "extra"
        // stays out of the list and so reports -1.
        tree.Write("ProjectSettings.json", R"({"scenes": ["Scenes/startup", "Scenes/game"]})");
        tree.Write("Scenes/startup.json", SceneFile("Startup", "startup", R"({"name": "Logo"})"));
        tree.Write(
            "Scenes/game.json",
            SceneFile(
                "Game", "game",
                R"({"name": "Player", "components": [{"type": "Marker", "fields": {"label": "player"}}]})"));
        tree.Write("Scenes/extra.json", SceneFile("Extra", "extra"));
        World().Assets().Reflection().Register<Marker>("Marker").Field("label", &Marker::label);
        World().Assets().Reflection().Register<Seeker>("Seeker");
        World().Assets().Reflection().Register<Remover>("Remover");
    }

    engine::World& World() { return world; }
    SceneManager& Manager() { return world.Scenes(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60);
    }
    /// Loads a scene and applies it, with a clean journal afterwards.
    void Enter(int buildIndex) {
        // A failed ASSERT leaves this helper, not the test that called it; the test would go on
        // with the old scene.
        ASSERT_TRUE(Manager().LoadScene(buildIndex));
        Step();
        log.Clear();
    }
    bool Logged(const std::string& entry) const { return log.Count(entry) > 0; }
    // Gives the index of the first such entry, or the number of entries if there is none. In a
    // comparison "a before b", a missing a therefore fails, but a missing b counts as coming last
    // and passes; where b matters by itself, check it with Logged as well.
    std::ptrdiff_t Position(const std::string& entry) const {
        auto& e = log.Entries();
        return std::find(e.begin(), e.end(), entry) - e.begin();
    }

    // Declared first: the world's last objects still write to it as the world goes.
    Journal log;
    // Stands before the world, which takes its root folder, and is destroyed after it.
    testing_support::TempAssetTree tree;
    engine::World world{engine::WorldConfig{tree.Root()}};
};

TEST_F(Scenes, LoadsByBuildIndexOrNameTakeEffectAtTheStartOfTheNextFrame) {
    struct Case {
        std::function<bool(SceneManager&)> request;
        const char* name;
        const char* path;
        int buildIndex;
        const char* root;
        const char* label;
    };
    // The cases run one after another in the same world, so each also replaces the scene of the
    // case before. A scene can be asked for by index, by bare name or by its path; the name and
    // path reported are the same either way.
    const Case cases[] = {
        {[](SceneManager& m) { return m.LoadScene(0); }, "startup", "Scenes/startup", 0, "Startup",
         "startup"},
        {[](SceneManager& m) { return m.LoadScene(1); }, "game", "Scenes/game", 1, "Game", "game"},
        {[](SceneManager& m) { return m.LoadScene("extra"); }, "extra", "Scenes/extra", -1, "Extra", "extra"},
        {[](SceneManager& m) { return m.LoadScene("startup"); }, "startup", "Scenes/startup", 0, "Startup",
         "startup"},
        {[](SceneManager& m) { return m.LoadScene("Scenes/game"); }, "game", "Scenes/game", 1, "Game",
         "game"},
    };
    // Empty at first, because no scene is current until the first load has been applied.
    std::string before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        ASSERT_TRUE(c.request(Manager()));
        EXPECT_TRUE(Manager().LoadPending());
        EXPECT_EQ(Manager().Current().name, before) << "nothing changes before the next frame";
        EXPECT_TRUE(log.Entries().empty());

        Step();
        EXPECT_FALSE(Manager().LoadPending());
        const engine::Scene& now = Manager().Current();
        EXPECT_EQ(now.name, c.name);
        EXPECT_EQ(now.path, c.path);
        EXPECT_EQ(now.buildIndex, c.buildIndex);
        Object* root = World().Find(c.root);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->GetTransform().Position(), glm::vec3(0, 1, 0));
        const std::string label = c.label;
        EXPECT_TRUE(Logged(label + ":Awake in " + c.name))
            << "the new scene is current while its objects wake";
        EXPECT_LT(Position(label + ":OnEnable"), Position(label + ":Start"))
            << "and they start in the same frame";
        EXPECT_EQ(World().RootObjects().size(), 1u) << "the previous scene is gone";
        before = c.name;
    }
}

TEST_F(Scenes, RequestDuringAFrameWaitsForTheNextFrame) {
    Enter(0);
    // Enter left no request pending, so the next frame runs the old scene's Update, which asks for
    // "game" in mid-frame. That frame must finish with Startup in place; the step after it makes
    // the change.
    World().Find("Startup")->GetComponent<Marker>()->loadOnUpdate = "game";
    Step();
    EXPECT_TRUE(Logged("startup:asked"));
    EXPECT_TRUE(World().Find("Startup"));
    EXPECT_FALSE(World().Find("Game"));
    EXPECT_EQ(Manager().Current().name, "startup");
    Step();
    EXPECT_FALSE(World().Find("Startup"));
    EXPECT_TRUE(World().Find("Game"));
    EXPECT_LT(Position("startup:OnDestroy"), Position("game:Awake in game"));
}

TEST_F(Scenes, LaterRequestReplacesAnEarlierOneAndAFailedOneReplacesNothing) {
    EXPECT_TRUE(Manager().LoadScene(0));
    EXPECT_TRUE(Manager().LoadScene("extra"));
    Step();
    EXPECT_EQ(Manager().Current().name, "extra");
    EXPECT_FALSE(World().Find("Startup"));
    EXPECT_FALSE(Logged("startup:Awake in startup")) << "the replaced request creates nothing";

    engine::MemoryLogSink errors;
    EXPECT_TRUE(Manager().LoadScene(1));
    // The request for scene 1 is still waiting here. A failed load must not clear it, or the next
    // step would leave "extra" in place.
    EXPECT_FALSE(Manager().LoadScene("missing"));
    EXPECT_TRUE(Manager().LoadPending());
    Step();
    EXPECT_EQ(Manager().Current().name, "game");
}

TEST_F(Scenes, ReloadCreatesTheCurrentSceneAfreshAndOldHandlesReadEmpty) {
    engine::MemoryLogSink errors;
    EXPECT_FALSE(Manager().ReloadScene());
    EXPECT_TRUE(errors.Contains("Scene not reloaded: no scene has been loaded"));

    Enter(1);
    // Held as Ref because the objects are destroyed by the reload: a Ref then reads as empty,
    // where a plain pointer would dangle.
    Ref<Object> game = World().Find("Game");
    Ref<Marker> player = World().Find("Game/Player")->GetComponent<Marker>();
    // Moves the root away from the file's (0, 1, 0), so that an object merely kept over the reload
    // would be noticed.
    game->GetTransform().SetPosition({5, 5, 5});
    ASSERT_TRUE(Manager().ReloadScene());
    Step();

    EXPECT_FALSE(game);
    EXPECT_FALSE(player);
    EXPECT_EQ(game, nullptr);
    Object* fresh = World().Find("Game");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetTransform().Position(), glm::vec3(0, 1, 0)) << "values come from the file again";
    EXPECT_TRUE(World().Find("Game/Player"));
    EXPECT_EQ(Manager().Current().name, "game");
    EXPECT_EQ(Manager().Current().buildIndex, 1);
    // The old tree goes object by object, parent first, each disabled and then destroyed. The new
    // one wakes in the same order, with OnEnable right after each Awake, and Start follows once
    // both objects are awake. The comparison is exact, so a moment heard twice fails as well.
    const std::vector<std::string> expected = {
        "game:OnDisable",     "game:OnDestroy", "player:OnDisable",     "player:OnDestroy",
        "game:Awake in game", "game:OnEnable",  "player:Awake in game", "player:OnEnable",
        "game:Start",         "player:Start",
    };
    EXPECT_EQ(log.Entries(), expected);
}

TEST_F(Scenes, ObjectsMarkedToSurviveStayWhileTheOthersAreDisabledAndDestroyed) {
    Enter(0);
    Object& keeper = World().CreateObject("Keeper");
    keeper.AddComponent<Marker>().label = "keeper";
    Object& keeperChild = World().CreateObject("Pocket", &keeper.GetTransform());
    keeperChild.AddComponent<Marker>().label = "pocket";
    World().DontDestroyOnLoad(keeperChild);  // marks the whole tree, from its root
    // Created by code and not by the scene file, yet it goes with the scene because nothing marks
    // it to survive.
    World().CreateObject("Loose").AddComponent<Marker>().label = "loose";
    Ref<Object> logo = World().Find("Startup/Logo");
    std::vector<std::string> loaded;
    // Looks for Game at the moment of the call: finding it shows that the new objects already
    // exist, and missing it on the way back to startup shows that the old ones are gone. The list
    // is captured by reference and must outlive the loads.
    Manager().AddLoadedListener([&](const engine::Scene& scene) {
        loaded.push_back(scene.name + (World().Find("Game") ? " with Game" : " without Game"));
    });
    log.Clear();

    // Two loads in a row, because the mark has to hold beyond the first change of scene.
    for (int buildIndex : {1, 0}) {
        SCOPED_TRACE(buildIndex);
        ASSERT_TRUE(Manager().LoadScene(buildIndex));
        Step();
        EXPECT_TRUE(World().Find("Keeper"));
        EXPECT_TRUE(World().Find("Keeper/Pocket"));
        for (const char* survivor : {"keeper", "pocket"}) {
            EXPECT_FALSE(Logged(std::string(survivor) + ":OnDisable"));
            EXPECT_FALSE(Logged(std::string(survivor) + ":OnDestroy"));
            EXPECT_FALSE(Logged(std::string(survivor) + ":Awake in game"));
        }
    }
    EXPECT_TRUE(keeper.SurvivesSceneLoad());
    EXPECT_FALSE(World().Find("Loose"));
    EXPECT_FALSE(logo);
    EXPECT_LT(Position("loose:OnDisable"), Position("loose:OnDestroy"));
    EXPECT_LT(Position("startup:OnDisable"), Position("startup:OnDestroy"));
    EXPECT_LT(Position("loose:OnDestroy"), Position("game:Awake in game"));
    EXPECT_EQ(loaded, (std::vector<std::string>{"game with Game", "startup without Game"}));
}

TEST_F(Scenes, UnreadableSceneGivesAnErrorLineAndChangesNothing) {
    // The comma before the closing brace is the error. The first line takes 13 characters and a
    // line break, 14 bytes; the brace is the 19th character of the second line, hence byte 14 + 19
    // = 33 in the expected message.
    tree.Write("Scenes/broken.json", "{\"objects\": [\n  {\"name\": \"Half\",}]}");
    tree.Write("Scenes/notes.json", R"({"title": "not a scene"})");
    // A well-formed scene outside the Scenes folder: the request for it has to fail because of the
    // ".." in its path, not because the file is missing or broken.
    tree.Write("secret.json", SceneFile("Secret", "secret"));
    struct Case {
        std::function<bool(SceneManager&)> request;
        std::vector<std::string> errors;
    };
    const std::string stays = " not loaded: it cannot be read; the current scene stays";
    // A request by name leaves two lines, first the reason from reading the file and then the
    // scene manager's own. An index outside the list gives just the latter, as no file is
    // involved; 2 and -1 are the nearest values beyond the valid 0 and 1.
    const Case cases[] = {
        {[](SceneManager& m) { return m.LoadScene("missing"); },
         {"Scenes/missing.json: object tree 'Scenes/missing' not found in ", "Scene 'missing'" + stays}},
        {[](SceneManager& m) { return m.LoadScene("broken"); },
         {"Scenes/broken.json: malformed JSON at line 2, column 19 (byte 33): ", "Scene 'broken'" + stays}},
        {[](SceneManager& m) { return m.LoadScene("notes"); },
         {"Scenes/notes.json: expected an object with an \"objects\" array", "Scene 'notes'" + stays}},
        {[](SceneManager& m) { return m.LoadScene("../secret"); },
         {"Asset path 'Scenes/../secret' refused (object tree): it contains \"..\"",
          "Scene 'secret'" + stays}},
        {[](SceneManager& m) { return m.LoadScene(2); }, {"Scene 2 not loaded: the build list has 2 scenes"}},
        {[](SceneManager& m) { return m.LoadScene(-1); },
         {"Scene -1 not loaded: the build list has 2 scenes"}},
    };
    Enter(0);
    Ref<Object> startup = World().Find("Startup");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.front());
        // Made anew for each case, so the count of lines starts at zero.
        engine::MemoryLogSink errors;
        EXPECT_FALSE(c.request(Manager()));
        EXPECT_FALSE(Manager().LoadPending());
        ASSERT_EQ(errors.Lines().size(), c.errors.size());
        // rfind with start 0 matches at the beginning or not at all, so the expected text is a
        // prefix; folder names and parser details may follow it.
        for (std::size_t i = 0; i < c.errors.size(); ++i)
            EXPECT_EQ(errors.Lines()[i].text.rfind(c.errors[i], 0), 0u) << errors.Lines()[i].text;
        // Runs a frame although nothing is pending, since a wrongly kept request would take effect
        // here.
        Step();
        EXPECT_TRUE(startup);
        EXPECT_EQ(Manager().Current().name, "startup");
        EXPECT_FALSE(Logged("startup:OnDisable"));
    }
}

TEST_F(Scenes, PairsWithASurvivorEndWhenTheSceneGoesAndStartAgainWithTheNewOne) {
    tree.Write("Scenes/arena.json", R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 4, 4]}},
                                        {"type": "Marker", "fields": {"label": "zone"}}]},
        {"name": "Wall", "components": [{"type": "BoxCollider"}, {"type": "Marker", "fields": {"label": "wall"}}]}]})");
    ASSERT_TRUE(Manager().LoadScene("arena"));
    Step();
    Object& keeper = World().CreateObject("Keeper");
    // Kinematic, so gravity does not pull the keeper out of the zone. Neither has a position set,
    // so they overlap inside the zone's 4 x 4 x 4 box.
    keeper.AddComponent<engine::Rigidbody>().isKinematic = true;
    keeper.AddComponent<engine::BoxCollider>();
    keeper.AddComponent<Marker>().label = "keeper";
    World().DontDestroyOnLoad(keeper);
    Step(2);
    EXPECT_TRUE(Logged("keeper:enter Zone"));
    EXPECT_TRUE(Logged("zone:enter Keeper"));
    // Drops the first meeting, so the counts below cover the reload alone.
    log.Clear();

    ASSERT_TRUE(Manager().ReloadScene());
    Step();
    // The handler reads the name of the other collider's owner, so this exit must reach the
    // survivor while the old zone can still be read.
    EXPECT_TRUE(Logged("keeper:exit Zone")) << "the pair ends with the old zone";
    EXPECT_EQ(log.Count("keeper:enter Zone"), 1u) << "and starts again with the new one";
    EXPECT_FALSE(Logged("zone:exit Keeper")) << "a destroyed zone hears nothing more";
    EXPECT_EQ(log.Count("zone:enter Keeper"), 1u);
}

TEST_F(Scenes, EveryObjectOfTheSceneCanBeFoundWhileAnyOfItWakes) {
    tree.Write("Scenes/lookup.json", R"({"objects": [
        {"name": "Early", "components": [{"type": "Seeker"}]},
        {"name": "Late", "tag": "Player", "components": [{"type": "Seeker"}, {"type": "Marker"}],
         "children": [{"name": "Inside"}]},
        {"name": "Off", "active": false}]})");
    ASSERT_TRUE(Manager().LoadScene("lookup"));
    Step();
    // Early comes first in the file and still sees Late and its child, so the whole scene has to
    // be created before the first Awake. The single '-' is "Off": Find passes over inactive
    // objects. Late, which wakes afterwards, gets the same answer.
    EXPECT_EQ(World().Find("Early")->GetComponent<Seeker>()->seen, "+++-++");
    EXPECT_EQ(World().Find("Late")->GetComponent<Seeker>()->seen, "+++-++");
}

TEST_F(Scenes, AHandlerMayRemoveAnotherRootOfTheSceneWhileItWakes) {
    tree.Write("Scenes/purge.json", R"({"objects": [
        {"name": "Early", "components": [{"type": "Remover"}]},
        {"name": "Late", "components": [{"type": "Marker", "fields": {"label": "late"}}],
         "children": [{"name": "Inside", "components": [{"type": "Marker", "fields": {"label": "inside"}}]}]},
        {"name": "Last", "components": [{"type": "Marker", "fields": {"label": "last"}}]}]})");
    // Late stands between the remover and Last. Taking it out during the wake-up must neither wake
    // it or its child afterwards nor make the loader skip the root behind it, which still has to
    // reach Start.
    ASSERT_TRUE(Manager().LoadScene("purge"));
    Step();
    EXPECT_FALSE(World().Find("Late"));
    EXPECT_TRUE(World().Find("Last"));
    EXPECT_FALSE(Logged("late:Awake in purge")) << "a root removed before it woke never wakes";
    EXPECT_FALSE(Logged("inside:Awake in purge"));
    EXPECT_TRUE(Logged("last:Start"));
}

}  // namespace
