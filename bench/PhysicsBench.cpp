#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kSpeed = 6.0f;
// The way down a runner falls each step before depenetration lifts it back onto the floor.
constexpr float kFall = 0.02f;

// Counts what a runner hears, so that every report reaches a handler.
struct ReportCounter : engine::Component {
    long reports = 0;
    void OnTriggerEnter(engine::Collider&) override { ++reports; }
    void OnTriggerStay(engine::Collider&) override { ++reports; }
    void OnTriggerExit(engine::Collider&) override { ++reports; }
    void OnCollisionEnter(const engine::Collision&) override { ++reports; }
    void OnCollisionStay(const engine::Collision&) override { ++reports; }
    void OnCollisionExit(const engine::Collision&) override { ++reports; }
};

void AddBox(engine::World& world, glm::vec3 position, glm::vec3 size, bool trigger) {
    auto& o = world.CreateObject("box");
    o.GetTransform().SetPosition(position);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
}

/// A level track along +z, one metre a row: a floor tile per row, side walls every other row, a
/// coin trigger every third row, an obstacle every seventh and a wide zone trigger every tenth.
/// Stops at `boxes` colliders; returns the track's length.
float BuildTrack(engine::World& world, int boxes) {
    int made = 0;
    float z = 0;
    auto add = [&](glm::vec3 position, glm::vec3 size, bool trigger) {
        if (made++ < boxes) AddBox(world, position, size, trigger);
    };
    for (int row = 0; made < boxes; ++row, z += 1.0f) {
        add({0, -0.1f, z}, {3, 0.2f, 1}, false);
        if (row % 2 == 0) {
            add({-1.6f, 0.5f, z}, {0.2f, 1, 2}, false);
            add({1.6f, 0.5f, z}, {0.2f, 1, 2}, false);
        }
        if (row % 3 == 0) add({float(row % 5 - 2) * 0.5f, 0.5f, z}, {0.5f, 0.5f, 0.5f}, true);
        if (row % 7 == 3) add({1.0f, 0.25f, z}, {0.5f, 0.5f, 0.5f}, false);
        if (row % 10 == 5) add({0, 1, z}, {3, 2, 0.2f}, true);
    }
    return z;
}

struct Runner {
    engine::Transform* transform;
    float z;
};

/// Runners standing on the floor, spread along the track.
std::vector<Runner> AddRunners(engine::World& world, int count, float length, bool kinematic) {
    std::vector<Runner> runners;
    for (int i = 0; i < count; ++i) {
        auto& o = world.CreateObject("runner" + std::to_string(i));
        float z = length * float(i) / float(count);
        o.GetTransform().SetPosition({-0.5f, 0.5f, z});
        o.AddComponent<engine::BoxCollider>().SetSize({0.6f, 1, 0.6f});
        o.AddComponent<engine::Rigidbody>().isKinematic = kinematic;
        o.AddComponent<ReportCounter>();
        runners.push_back({&o.GetTransform(), z});
    }
    return runners;
}

/// One physics step: every runner moves forward (and, unless kinematic, falls a little onto the
/// floor), then the step detects, depenetrates and reports. Runners wrap round at the track's end.
void PhysicsStep(benchmark::State& state, bool kinematic) {
    engine::World world;
    float length = BuildTrack(world, int(state.range(0)));
    std::vector<Runner> runners = AddRunners(world, int(state.range(1)), length, kinematic);
    // Starts the components and puts every collider into the scene.
    world.Frame(kStep);
    engine::PhysicsWorld& physics = world.Physics();
    for (auto _ : state) {
        for (Runner& r : runners) {
            r.z += kSpeed * kStep;
            if (r.z > length - 1) r.z = 0;
            glm::vec3 p = r.transform->Position();
            r.transform->SetPosition({p.x, kinematic ? p.y : p.y - kFall, r.z});
        }
        physics.Step();
    }
    long reports = 0;
    for (Runner& r : runners) reports += r.transform->Owner().GetComponent<ReportCounter>()->reports;
    state.counters["reports/step"] = benchmark::Counter(double(reports) / double(state.iterations()));
}

void DynamicMovers(benchmark::State& state) {
    PhysicsStep(state, false);
}
void KinematicMovers(benchmark::State& state) {
    PhysicsStep(state, true);
}

// Arguments: static boxes, movers.
BENCHMARK(DynamicMovers)
    ->Args({300, 1})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Args({500, 5})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(KinematicMovers)->Args({500, 1})->Args({500, 5})->Unit(benchmark::kMicrosecond);

/// A step where nothing moved: the cost of looking over the colliders for changes.
void IdleStep(benchmark::State& state) {
    engine::World world;
    AddRunners(world, 1, BuildTrack(world, int(state.range(0))), false);
    world.Frame(kStep);
    for (auto _ : state) world.Physics().Step();
}
BENCHMARK(IdleStep)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
