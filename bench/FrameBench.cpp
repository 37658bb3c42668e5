/*
 * Times whole world frames at a fixed 1/60 s step, for a flat set of objects and for parents with
 * children. Each benchmark builds its own world and runs one frame before the timed loop, keeping
 * first-frame work out of the figures.
 */
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

// A typical per-frame handler: reads the clock and nudges its transform.
struct Spinner : engine::Component {
    float speed = 1;
    void Update() override {
        float dt = GetWorld().GetTime().Delta();
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + glm::vec3(0, speed * dt, 0));
    }
};

struct Idle : engine::Component {};

void FrameWithHandlers(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = world.CreateObject("o" + std::to_string(i));
        // Speeds cycle from 0 to 6; objects 0, 7, 14 and so on still write their position,
        // unchanged.
        o.AddComponent<Spinner>().speed = float(i % 7);
        o.AddComponent<Idle>();
    }
    world.Frame(1.0 / 60.0);
    for (auto _ : state) world.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithHandlers)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FrameWithHierarchy(benchmark::State& state) {
    // Parents move every frame, so every child's cached world placement is invalidated.
    engine::World world;
    // An argument of 1000 gives 100 moving parents with nine idle children each, 1000 objects in
    // all.
    for (int i = 0; i < state.range(0) / 10; ++i) {
        auto& parent = world.CreateObject("p" + std::to_string(i));
        parent.AddComponent<Spinner>();
        for (int j = 0; j < 9; ++j) world.CreateObject("c", &parent.GetTransform()).AddComponent<Idle>();
    }
    world.Frame(1.0 / 60.0);
    for (auto _ : state) world.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithHierarchy)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
