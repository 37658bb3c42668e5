// One level of a runner game as an engine-neutral workload, on our engine: 60 ground boxes, 40 walls,
// 200 trigger volumes, 50 props moved by endless tweens, a runner moved every physics step and 50
// per-frame scripts. Frame 1 marks the start; the next 3,600 frames (60 s of game time, 3,000
// physics steps) are timed. Prints `BENCH key=value` lines: first the counts that show the work was
// the same as another engine's run of it, then the figures.
//
// The engine has no sweep query: the runner is a dynamic body moved through its transform, so each
// step's detection runs it against the world and any solid it touched would be depenetrated and
// reported as a contact (`runner_collisions`). Tweens advance once per frame, as the engine runs them.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTimedFrames = 3600;
constexpr float kTrackLength = 300;
constexpr const char* kKindNames[] = {"coin", "stair", "wall"};

/// What the scripts count; outlives the world.
struct Tally {
    long enters = 0;
    long exits = 0;
    long entersByKind[3] = {};
    long physicsSteps = 0;
    long collisions = 0;
};

/// 32-bit linear congruential generator; U() in [0, 1) after the update.
struct Lcg {
    std::uint32_t s = 12345;
    double U() {
        s = 1664525u * s + 1013904223u;
        return double(s) / 4294967296.0;
    }
    double U(double a, double b) { return a + (b - a) * U(); }
};

struct Trigger : engine::Component {
    Tally* tally = nullptr;
    int kind = 0;
    void OnTriggerEnter(engine::Collider&) override {
        ++tally->enters;
        ++tally->entersByKind[kind];
    }
    void OnTriggerExit(engine::Collider&) override { ++tally->exits; }
};

/// Climbs for 25 steps, falls back to the ground, runs for 50 steps; always forward at 7 units/s,
/// put back to the start at the track's end.
struct Runner : engine::Component {
    enum class Phase { Climb, Fall, Run };
    Tally* tally = nullptr;
    Phase phase = Phase::Climb;
    int phaseSteps = 0;
    int wraps = 0;

    void FixedUpdate() override {
        ++tally->physicsSteps;
        const float dt = GetWorld().GetTime().Delta();
        glm::vec3 p = GetTransform().Position();
        float dy = 0;
        switch (phase) {
            case Phase::Climb:
                dy = 3 * dt;
                if (++phaseSteps >= 25) phase = Phase::Fall, phaseSteps = 0;
                break;
            case Phase::Fall:
                dy = std::max(-4 * dt, 1 - p.y);
                if (p.y + dy <= 1.0001f) phase = Phase::Run, phaseSteps = 0;
                break;
            case Phase::Run:
                if (++phaseSteps >= 50) phase = Phase::Climb, phaseSteps = 0;
                break;
        }
        p += glm::vec3(0, dy, 7 * dt);
        if (p.z >= kTrackLength) p.z -= kTrackLength, ++wraps;
        GetTransform().SetPosition(p);
    }
    void OnCollisionEnter(const engine::Collision&) override { ++tally->collisions; }
};

/// Adds its distance to the runner to its sum every frame.
struct Watcher : engine::Component {
    engine::Transform* runner = nullptr;
    glm::vec3 anchor{};
    double sum = 0;
    void Update() override { sum += glm::distance(runner->Position(), anchor); }
};

using Clock = std::chrono::steady_clock;

/// Takes the time at its per-frame update on frame 1 and on the last timed frame, and there the
/// watchers' sums of the frames before it.
struct Marker : engine::Component {
    std::vector<Watcher*> watchers;
    long frames = 0;
    Clock::time_point first, last;
    double checksum = 0;
    void Update() override {
        ++frames;
        if (frames == 1) first = Clock::now();
        if (frames != kTimedFrames + 1) return;
        last = Clock::now();
        for (Watcher* w : watchers) checksum += w->sum;
    }
};

engine::Object& Box(engine::World& world, glm::vec3 centre, glm::vec3 size, bool trigger,
                    engine::Transform* parent = nullptr) {
    auto& o = world.CreateObject("box", parent);
    o.GetTransform().SetLocalPosition(centre);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return o;
}

struct Level {
    Runner* runner;
    Marker* marker;
};

Level Build(engine::World& world, Tally& tally) {
    Level level{};
    // First, so that its per-frame update runs before the watchers' in every frame.
    level.marker = &world.CreateObject("marker").AddComponent<Marker>();
    Lcg rng;
    for (int i = 0; i < 60; ++i) Box(world, {rng.U(-0.25, 0.25), -0.5f, 2.5f + 5.0f * i}, {4, 1, 5}, false);
    for (int j = 0; j < 40; ++j)
        Box(world, {j % 2 == 0 ? 3.5f : -3.5f, 1.5f, 3.75 + 7.5 * j + rng.U(-1, 1)}, {2, 3, 0.5f}, false);
    for (int i = 0; i < 200; ++i) {
        double z = 1.5 * i + 1.5 * rng.U();
        double y = 0.5 + 3.5 * rng.U();
        double x = -1.5 + 3 * rng.U();
        auto& trigger = Box(world, glm::vec3(x, y, z), {1, 1, 1}, true).AddComponent<Trigger>();
        trigger.tally = &tally;
        trigger.kind = i % 3;
    }
    for (int k = 0; k < 50; ++k) {
        float side = k % 2 == 0 ? 1.0f : -1.0f;
        auto& parent = world.CreateObject("prop");
        parent.GetTransform().SetPosition({6 * side, 1, 3 + 6.0f * k});
        auto& prop = Box(world, {0, 0, 0}, {1, 1, 1}, false, &parent.GetTransform());
        world.Tweens()
            .MoveLocalX(prop.GetTransform(), 5 * side, 3)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& runnerObject = Box(world, {0, 1, 0}, {0.6f, 1.8f, 0.6f}, false);
    runnerObject.AddComponent<engine::Rigidbody>();
    level.runner = &runnerObject.AddComponent<Runner>();
    level.runner->tally = &tally;
    for (int k = 0; k < 50; ++k) {
        auto& w = world.CreateObject("watcher").AddComponent<Watcher>();
        w.runner = &runnerObject.GetTransform();
        w.anchor = {0, 1, 3 + 6.0f * k};
        level.marker->watchers.push_back(&w);
    }
    return level;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

}  // namespace

int main() {
    Tally tally;
    engine::World world;
    const auto buildStart = Clock::now();
    Level level = Build(world, tally);
    const double buildUs = Micros(Clock::now() - buildStart);

    world.Frame(1.0 / 60);
    const long stepsAtFirst = tally.physicsSteps;
    // Launch time in milliseconds since the epoch, from the caller (as the peer's run takes it).
    if (const char* launch = std::getenv("BENCH_LAUNCH_MS")) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        std::printf("BENCH startup_launch_to_first_frame_ms=%lld\n", (long long)(now - std::atoll(launch)));
    }
    std::printf("BENCH startup_level_build_us=%.0f\n", buildUs);
    while (level.marker->frames < kTimedFrames + 1) world.Frame(1.0 / 60);

    const glm::vec3 p = level.runner->GetTransform().Position();
    const double loopUs = Micros(level.marker->last - level.marker->first);
    const double gameSeconds = world.GetTime().time - 1.0 / 60;
    std::printf("BENCH engine=stackrise\n");
    std::printf("BENCH frames_timed=%ld frames_total=%ld\n", level.marker->frames - 1, level.marker->frames);
    std::printf("BENCH game_time_s=%.6f\n", gameSeconds);
    std::printf("BENCH physics_steps_timed=%ld physics_steps_total=%ld\n", tally.physicsSteps - stepsAtFirst,
                tally.physicsSteps);
    std::printf("BENCH trigger_enter_events=%ld trigger_exit_events=%ld", tally.enters, tally.exits);
    for (int kind = 0; kind < 3; ++kind)
        std::printf(" enter_%s=%ld", kKindNames[kind], tally.entersByKind[kind]);
    std::printf("\nBENCH runner_final=(%.4f,%.4f,%.4f) runner_collisions=%ld runner_wraps=%d\n", p.x, p.y,
                p.z, tally.collisions, level.runner->wraps);
    std::printf("BENCH watcher_checksum=%.3f\n", level.marker->checksum);
    std::printf("BENCH loop_wall_us=%.0f\n", loopUs);
    std::printf("BENCH us_per_frame=%.3f\n", loopUs / kTimedFrames);
    std::printf("BENCH times_real_time=%.3f\n", gameSeconds / (loopUs / 1e6));
    std::printf("BENCH peak_rss_MiB=%.1f\n", PeakMebibytes());
    return 0;
}
