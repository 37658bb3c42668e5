// Frame time of the desktop renderer on the showcase scene, offscreen (or under Xvfb), at the
// phone's portrait sizes, with the 4× multisampling `play` asks for and without; the median of the
// repetitions and the process's peak memory are printed.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/SceneManager.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void ShowcaseFrame(benchmark::State& state) {
    engine::SdlWindow::PreferOffscreenWithoutDisplay();
    engine::World world;
    engine::DesktopOptions options;
    options.audio = false;
    options.window.width = int(state.range(0));
    options.window.height = int(state.range(1));
    options.window.samples = int(state.range(2));
    options.window.resizable = false;
    options.window.vsync = false;
    std::string whyNot;
    auto desktop = engine::Desktop::Open(world, options, whyNot);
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
    for (auto _ : state) {
        desktop->Pump();
        world.Frame(1.0 / 60);
        // The frame counts once the GPU (llvmpipe: the CPU) has finished it.
        gl.Finish();
        desktop->Present();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(ShowcaseFrame)
    ->ArgNames({"width", "height", "msaa"})
    ->Args({540, 960, 4})
    ->Args({1080, 1920, 4})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace
