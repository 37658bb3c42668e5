/*
 * Steps a game run at a fixed frame time and saves images of the frames that reach the requested
 * times. RunShot checks its options first, then opens the run session and a desktop on the
 * session's world, and steps until the last image is written. The clock only moves forward, so the
 * times are sorted and worked off in one pass.
 */
#include "app/ShotCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "app/CommandResult.h"
#include "app/PlayCommand.h"
#include "app/RunFlags.h"
#include "app/RunSession.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

namespace app {

int RunShot(const ShotOptions& options) {
    ApplyQuiet(options.run);
    std::vector<double> times = options.at;
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (times.empty() ||
        std::any_of(times.begin(), times.end(), [](double t) { return !(t >= 0 && t < 36000); }))
        return FailCommand("shot", "--at takes times in seconds from 0, e.g. 3,20,45");
    // File numbers follow this order too: 20,3 gives shot-01-3.00s.png and shot-02-20.00s.png.
    std::sort(times.begin(), times.end());
    if (options.out.empty()) return FailCommand("shot", "--out names the folder for the images");
    engine::DesktopOptions desktopOptions;
    desktopOptions.audio = false;
    desktopOptions.window.resizable = false;
    desktopOptions.window.vsync = false;
    desktopOptions.playerPresses = false;
    if (!ApplyWindowSize(options.size, desktopOptions.window))
        return FailCommand("shot", "--size takes WIDTHxHEIGHT, e.g. 540x960");
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(options.out, error);
    if (error)
        return FailCommand("shot",
                           fmt::format("cannot create {} ({})", options.out.string(), error.message()));

    std::string problem;
    auto session =
        RunSession::Open(options.run, DesktopChannelOptions::ForSim(options.run.rewardCode), problem);
    if (!session) return FailCommand("shot", problem);
    engine::SdlWindow::PreferOffscreenWithoutDisplay();
    // Declared after `session`, so it is destroyed before the world it was opened on.
    auto desktop = engine::Desktop::Open(session->World(), desktopOptions, problem);
    if (!desktop) return FailCommand("shot", problem);
    engine::Log::Info("shot: {}", desktop->Window().Describe());

    const double frame = 1.0 / session->Options().fps;
    const engine::Time& time = session->World().GetTime();
    for (std::size_t index = 0; index < times.size();) {
        if (session->Done())
            return FailCommand("shot", fmt::format("the run ended before {:.2f} s", times[index]));
        desktop->Pump();
        // Only the frames that are taken are drawn.
        bool take = time.unscaledTime + frame >= times[index] - 1e-9;
        desktop->SetDrawing(take);
        session->Step(frame);
        if (!take) continue;
        engine::FrameImage image = desktop->Capture();
        desktop->Present();
        // Several times may fall in the same frame; each gets its file.
        for (; index < times.size() && times[index] <= time.unscaledTime + 1e-9; ++index) {
            auto file = options.out / fmt::format("shot-{:02}-{:.2f}s.png", index + 1, times[index]);
            if (!image.WritePng(file)) return 1;
            engine::Log::Info("shot: {}", file.string());
        }
    }
    return EndCommand("shot", session->Finish(), session->RefusedInput());
}

}  // namespace app
