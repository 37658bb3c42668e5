#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/RunSession.h"
#include "engine/core/Log.h"
#include "engine/store/TempFolder.h"

namespace {

constexpr double frameTime = 1.0 / 60.0;

// The game scene as `sim --scene game --bot --levels 1` plays it, in a fresh store.
std::unique_ptr<app::RunSession> OpenLevel(const store_test::TempFolder& folder) {
    engine::Log::SetConsole(false);
    app::SimOptions options;
    options.scene = "game";
    options.bot = true;
    options.levels = 1;
    options.maxSeconds = 300;
    options.quiet = true;
    options.dataDir = folder / "data";
    std::filesystem::remove_all(options.dataDir);
    std::string problem;
    auto session =
        app::RunSession::Open(options, app::DesktopChannelOptions::ForSim(options.rewardCode), problem);
    if (!session) engine::Log::Error("sim bench: {}", problem);
    return session;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One whole level, from the scene load to the load of the next one. "x_real_time" is simulated
// seconds per wall second; "median_frame_us" the median wall cost of one frame of the run.
void OneLevelByTheBot(benchmark::State& state) {
    store_test::TempFolder folder;
    std::vector<double> frameMicros;
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        auto levelStart = std::chrono::steady_clock::now();
        auto session = OpenLevel(folder);
        if (!session) {
            state.SkipWithError("the game scene did not open");
            return;
        }
        while (!session->Done()) {
            auto start = std::chrono::steady_clock::now();
            session->Step(frameTime);
            frameMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            simulated += frameTime;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - levelStart).count();
    }
    state.counters["x_real_time"] = simulated / wall;
    state.counters["median_frame_us"] = Median(frameMicros);
    state.counters["frames_per_level"] = double(frameMicros.size()) / double(state.iterations());
}
BENCHMARK(OneLevelByTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the game scene while the autoplayer climbs the level.
void GameSceneFrame(benchmark::State& state) {
    store_test::TempFolder folder;
    auto session = OpenLevel(folder);
    for (auto _ : state) {
        if (!session || session->Done()) {
            state.PauseTiming();
            session.reset();
            session = OpenLevel(folder);
            state.ResumeTiming();
            if (!session) {
                state.SkipWithError("the game scene did not open");
                return;
            }
        }
        session->Step(frameTime);
    }
}
BENCHMARK(GameSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
