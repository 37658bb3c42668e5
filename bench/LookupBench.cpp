/*
 * Measures two costs in a world filled by FillScene: finding the objects of one component type,
 * and running a frame in which objects come and go. Both fill the world before the timed loop
 * starts.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

struct Tap : engine::Component {};
struct Plain : engine::Component {};
struct Ticking : engine::Component {
    void Update() override {}
};

// A scene of `range(0)` objects with three components each, 20 of which carry the searched type.
void FillScene(engine::World& world, int objects) {
    for (int i = 0; i < objects; ++i) {
        auto& o = world.CreateObject("o" + std::to_string(i));
        o.AddComponent<Plain>();
        o.AddComponent<Ticking>();
        // Needs at least 20 objects, or the divisor is zero. With 600 it is 30, so objects 0, 30,
        // up to 570 get a Tap.
        if (i % (objects / 20) == 0) o.AddComponent<Tap>();
    }
}

void FindObjectsOfTypeInScene(benchmark::State& state) {
    engine::World world;
    FillScene(world, int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectsOfType<Tap>());
}
BENCHMARK(FindObjectsOfTypeInScene)->Arg(600)->Unit(benchmark::kMicrosecond);

// Each frame destroys 10 objects of the scene and makes 10 new ones.
void FrameRemovingObjects(benchmark::State& state) {
    engine::World world;
    FillScene(world, int(state.range(0)));
    // One untimed frame first, so that the filled scene's first frame stays out of the figures.
    world.Frame(1.0 / 60.0);
    for (auto _ : state) {
        auto all = world.Objects();
        // Picks are spread evenly over the list: with 600 objects, indexes 0, 60, up to 540. As
        // many are created below, which keeps the scene's size steady between iterations.
        for (int i = 0; i < 10; ++i) world.Destroy(*all[std::size_t(i) * all.size() / 10]);
        for (int i = 0; i < 10; ++i) world.CreateObject("n").AddComponent<Ticking>();
        world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(FrameRemovingObjects)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
