#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kGroups = 50;
constexpr int kPerGroup = 10;  // the group's root and nine children: 500 objects

// A game-side component that points at another object of the file.
struct Follower : engine::Component {
    engine::Ref<engine::Transform> target;
    float speed = 1;
};

// A level-like scene: groups of steps, each with a collider and a renderer (four shared materials),
// every fifth a trigger, every step following its group's root.
std::string SceneText() {
    nlohmann::json objects = nlohmann::json::array();
    int id = 1;
    for (int g = 0; g < kGroups; ++g) {
        int rootId = id++;
        nlohmann::json children = nlohmann::json::array();
        for (int c = 1; c < kPerGroup; ++c) {
            children.push_back({
                {"name", "Step_" + std::to_string(c)},
                {"id", id++},
                {"tag", c % 5 == 0 ? "Coin" : "Stair"},
                {"transform", {{"position", {0, 0.2 * c, 0.5 * c}}, {"rotation", {0, 15 * c, 0}}}},
                {"components",
                 {{{"type", "BoxCollider"}, {"fields", {{"size", {1, 0.2, 0.5}}, {"isTrigger", c % 5 == 0}}}},
                  {{"type", "MeshRenderer"},
                   {"fields",
                    {{"mesh", "Box"},
                     {"sharedMaterial", {{"asset", "Materials/M" + std::to_string(c % 4)}}}}}},
                  {{"type", "Follower"}, {"fields", {{"target", {{"ref", rootId}}}, {"speed", c}}}}}},
            });
        }
        objects.push_back({{"name", "Group_" + std::to_string(g)},
                           {"id", rootId},
                           {"transform", {{"position", {0, g, 5 * g}}}},
                           {"children", children}});
    }
    return nlohmann::json{{"objects", objects}}.dump(1);
}

class SceneFiles {
public:
    SceneFiles() {
        tree.Write("ProjectSettings.json", R"({"scenes": ["Scenes/bench"]})");
        std::string text = SceneText();
        fileBytes = static_cast<std::int64_t>(text.size());
        tree.Write("Scenes/bench.json", text);
        for (int m = 0; m < 4; ++m)
            tree.Write("Materials/M" + std::to_string(m) + ".mat.json",
                       R"({"colors": {"_Color": [1, 0.5, 0.2, 1]}})");
        world.Assets()
            .Reflection()
            .Register<Follower>("Follower")
            .Field("target", &Follower::target)
            .Field("speed", &Follower::speed);
    }
    engine::World& World() { return world; }
    std::int64_t FileBytes() const { return fileBytes; }

private:
    std::int64_t fileBytes = 0;
    testing_support::TempAssetTree tree;
    engine::World world{engine::WorldConfig{tree.Root()}};
};

// Read, parse and decode the file (its materials included), nothing cached.
void SceneParse(benchmark::State& state) {
    SceneFiles files;
    engine::AssetDatabase& assets = files.World().Assets();
    for (auto _ : state) {
        auto scene = assets.Load<const engine::ObjectTemplate>("Scenes/bench");
        benchmark::DoNotOptimize(scene.get());
        scene.reset();
        assets.UnloadUnused();
    }
    state.SetItemsProcessed(state.iterations() * kGroups * kPerGroup);
    state.SetBytesProcessed(state.iterations() * files.FileBytes());
}
BENCHMARK(SceneParse)->Unit(benchmark::kMillisecond);

// Create the objects of a parsed scene: components, fields, references, Awake/OnEnable, colliders
// joining the physics world. Removing the copy is not timed.
void SceneInstantiate(benchmark::State& state) {
    SceneFiles files;
    engine::World& world = files.World();
    auto scene = world.Assets().Load<const engine::ObjectTemplate>("Scenes/bench");
    for (auto _ : state) {
        auto roots = engine::InstantiateAll(world, *scene, nullptr);
        // Removed by a frame, which also compacts the world's object list.
        state.PauseTiming();
        for (engine::Object* root : roots) world.Destroy(*root);
        world.Frame(1.0 / 60);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kGroups * kPerGroup);
}
BENCHMARK(SceneInstantiate)->Unit(benchmark::kMillisecond);

// A whole scene load as a frame applies it: the previous copy is disabled and destroyed, the file is
// read and parsed afresh, the new objects are created.
void SceneLoad(benchmark::State& state) {
    SceneFiles files;
    engine::World& world = files.World();
    for (auto _ : state) {
        world.Assets().UnloadUnused();
        world.Scenes().LoadScene(0);
        world.Scenes().ApplyPending();
    }
    state.SetItemsProcessed(state.iterations() * kGroups * kPerGroup);
}
BENCHMARK(SceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
