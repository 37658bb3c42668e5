#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Gauge : engine::Component {
    float value = 0;
};

/// `count` objects, each with a gauge for float tweens.
std::vector<engine::Object*> MakeObjects(engine::World& world, int count) {
    std::vector<engine::Object*> objects;
    for (int i = 0; i < count; ++i) {
        auto& o = world.CreateObject("o" + std::to_string(i));
        o.GetTransform().SetPosition({float(i % 10), 0, float(i / 10)});
        o.AddComponent<Gauge>();
        objects.push_back(&o);
    }
    return objects;
}

/// One tween of object `o`: kinds in turn move, rotate, scale, path and float, eases in turn.
engine::TweenHandle StartTween(engine::TweenManager& tweens, engine::Object& o, int i, float duration) {
    engine::Transform& t = o.GetTransform();
    glm::vec3 p = t.Position();
    engine::TweenHandle handle;
    switch (i % 5) {
        case 0:
            handle = tweens.Move(t, p + glm::vec3(0, 2, 3), duration);
            break;
        case 1:
            handle = tweens.Rotate(t, glm::vec3(0, 90 + float(i % 180), 0), duration);
            break;
        case 2:
            handle = tweens.Scale(t, glm::vec3(1.5f), duration);
            break;
        case 3:
            handle = tweens.Path(t, {p + glm::vec3(1, 1, 2), p + glm::vec3(-1, 2, 4), p + glm::vec3(0, 0, 6)},
                                 duration);
            break;
        default: {
            auto& gauge = *o.GetComponent<Gauge>();
            handle = tweens.Float(
                gauge, [&gauge] { return gauge.value; }, [&gauge](float v) { gauge.value = v; }, 1, duration);
        }
    }
    constexpr engine::Ease eases[] = {engine::Ease::OutQuad, engine::Ease::Linear, engine::Ease::InOutQuad,
                                      engine::Ease::OutBack};
    return handle.SetEase(eases[i % 4]);
}

/// Adds the time per tween (each iteration handles `range(0)` tweens) to the figures.
void ReportPerTween(benchmark::State& state) {
    state.counters["per tween"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// `count` endless back-and-forth tweens, one per object, running from the next frame on.
void StartEndlessTweens(engine::World& world, int count) {
    auto objects = MakeObjects(world, count);
    for (int i = 0; i < count; ++i)
        StartTween(world.Tweens(), *objects[i], i, 0.5f + float(i % 7) * 0.25f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    // The tweens made before this frame run from it on.
    world.Frame(kFrame);
}

/// The tween phase of one frame with `range(0)` endless back-and-forth tweens, one per object.
void RunningTweens(benchmark::State& state) {
    engine::World world;
    StartEndlessTweens(world, int(state.range(0)));
    for (auto _ : state) world.Tweens().Advance(kFrame, kFrame);
    ReportPerTween(state);
}
BENCHMARK(RunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A whole frame of the world with the same tweens, for the share the tween phase takes.
void FrameWithTweens(benchmark::State& state) {
    engine::World world;
    StartEndlessTweens(world, int(state.range(0)));
    for (auto _ : state) world.Frame(kFrame);
}
BENCHMARK(FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Churn: every frame each of `range(0)` objects starts a tween that lasts one frame and completes,
/// with a callback, in the next frame's tween phase.
void CreateAndComplete(benchmark::State& state) {
    engine::World world;
    auto objects = MakeObjects(world, int(state.range(0)));
    long completed = 0;
    for (auto _ : state) {
        for (int i = 0; i < int(objects.size()); ++i)
            StartTween(world.Tweens(), *objects[i], i, float(kFrame)).OnComplete([&completed] {
                ++completed;
            });
        world.Frame(kFrame);
    }
    benchmark::DoNotOptimize(completed);
    ReportPerTween(state);
}
BENCHMARK(CreateAndComplete)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Churn by kill: `range(0)` running tweens; every frame a tenth of the targets kill their tweens
/// and start new ones, as screens do when they restart an animation.
void KillAndRestart(benchmark::State& state) {
    engine::World world;
    auto objects = MakeObjects(world, int(state.range(0)));
    for (int i = 0; i < int(objects.size()); ++i) StartTween(world.Tweens(), *objects[i], i, 1.0f);
    world.Frame(kFrame);
    int next = 0;
    for (auto _ : state) {
        for (int k = 0; k < int(objects.size()) / 10; ++k, next = (next + 1) % int(objects.size())) {
            engine::Object& o = *objects[next];
            world.Tweens().Kill(o.GetTransform());
            world.Tweens().Kill(*o.GetComponent<Gauge>());
            StartTween(world.Tweens(), o, next, 1.0f);
        }
        world.Tweens().Advance(kFrame, kFrame);
    }
}
BENCHMARK(KillAndRestart)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
