// Frame time of the desktop renderer, offscreen (or under Xvfb), at the phone's portrait sizes, with
// the window `play` opens: on the showcase scene and on a level of the game scene with the autoplayer
// climbing. The median of the repetitions and the process's peak memory are
// printed.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/RunSession.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/SceneManager.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

/// User and system time of every thread of the process (llvmpipe's rasteriser threads included).
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The process's processor time per frame, in milliseconds: less at the mercy of a busy machine than
/// the wall time.
void ReportCpuPerFrame(benchmark::State& state, double cpuAtStart) {
    state.counters["cpu_ms/frame"] = (ProcessCpuSeconds() - cpuAtStart) * 1e3 / double(state.iterations());
}

engine::DesktopOptions WindowOf(const benchmark::State& state) {
    engine::SdlWindow::PreferOffscreenWithoutDisplay();
    engine::DesktopOptions options;
    options.audio = false;
    options.window.width = int(state.range(0));
    options.window.height = int(state.range(1));
    options.window.resizable = false;
    options.window.vsync = false;
    return options;
}

void ShowcaseFrame(benchmark::State& state) {
    engine::World world;
    std::string whyNot;
    auto desktop = engine::Desktop::Open(world, WindowOf(state), whyNot);
    if (!desktop) {
        state.SkipWithError(("no GL window: " + whyNot).c_str());
        return;
    }
    if (!world.Scenes().LoadScene("showcase")) {
        state.SkipWithError("no showcase scene (set STACKRISE_ASSETS)");
        return;
    }
    const engine::GlApi& gl = desktop->Window().Gl();
    for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);
    const double cpuAtStart = ProcessCpuSeconds();
    for (auto _ : state) {
        desktop->Pump();
        world.Frame(1.0 / 60);
        // The frame counts once the GPU (llvmpipe: the CPU) has finished it.
        gl.Finish();
        desktop->Present();
    }
    ReportCpuPerFrame(state, cpuAtStart);
    state.counters["peak_MB"] = PeakMegabytes();
}

// The game scene loaded directly, as `sim --scene game --bot` runs it: the autoplayer taps the run
// into motion and climbs, the level scrolls past, and each frame is stepped and drawn as `play` does.
void GameSceneFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    const std::filesystem::path data = pattern;
    app::SimOptions run;
    run.scene = "game";
    run.bot = true;
    run.dataDir = data;
    // The game's log lines would mix with the figures.
    engine::Log::SetConsole(false);
    std::string problem;
    {
        auto session =
            app::RunSession::Open(run, app::DesktopChannelOptions::ForSim(run.rewardCode), problem);
        auto desktop = session ? engine::Desktop::Open(session->World(), WindowOf(state), problem) : nullptr;
        if (!desktop) {
            state.SkipWithError(("no game scene or GL window: " + problem).c_str());
        } else {
            const engine::GlApi& gl = desktop->Window().Gl();
            // Into the run: past the tap to start and the first stretch of the track, undrawn.
            desktop->SetDrawing(false);
            for (int i = 0; i < 4 * 60; ++i) session->Step(1.0 / 60);
            desktop->SetDrawing(true);
            const double cpuAtStart = ProcessCpuSeconds();
            for (auto _ : state) {
                desktop->Pump();
                session->Step(1.0 / 60);
                gl.Finish();
                desktop->Present();
            }
            ReportCpuPerFrame(state, cpuAtStart);
            state.counters["peak_MB"] = PeakMegabytes();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

double Max(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

BENCHMARK(ShowcaseFrame)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("max", Max)
    ->ReportAggregatesOnly(true);

BENCHMARK(GameSceneFrame)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("max", Max)
    ->ReportAggregatesOnly(true);

}  // namespace
