#include "app/RunFlags.h"

namespace app {

void AddSessionFlags(CLI::App& command, SimOptions& run) {
    command.add_option("--scene", run.scene, "Scene to start in, by name (default: the start-up scene)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command.add_option("--seed", run.seed, "Seed of every random draw")->capture_default_str();
    command.add_option("--date", run.date, "The device's local date, YYYY-MM-DD (default: today)");
    command.add_option("--data-dir", run.dataDir, "Folder of the saved values (default: the user's data folder)");
    command.add_option("--set-int", run.setInts, "Store KEY=VALUE as a whole number before the first frame");
    command.add_option("--set-float", run.setFloats, "Store KEY=VALUE as a decimal before the first frame");
    command.add_option("--set-string", run.setStrings, "Store KEY=VALUE as text before the first frame");
    auto* bot = command.add_flag("--bot", run.bot, "The built-in autoplayer plays and taps through every screen");
    command.add_option("--input", run.inputFile, "Play the timed input steps of this scenario file")->excludes(bot);
    command.add_option("--events", run.eventsFile, "Write every event as a JSON line to this file");
}

void AddRunFlags(CLI::App& command, SimOptions& run) {
    AddSessionFlags(command, run);
    command.add_option("--frames", run.frames, "Stop after this many frames (0: no bound)");
    command.add_option("--max-seconds", run.maxSeconds,
                       "Stop after this many unscaled seconds (0: no bound)");
    command.add_option("--levels", run.levels,
                       "Stop once this many levels have ended (0: no bound); alone, fail after an hour of "
                       "simulated time");
    command.add_option("--fps", run.fps, "Frames per second of the fixed frame time")->capture_default_str();
    command
        .add_option("--reward-code", run.rewardCode,
                    "What the channel answers to a rewarded video: a code (1 watched, 0 closed early), none, "
                    "or panel (the video panel waits for a tap)")
        ->capture_default_str();
    command.add_option("--record", run.recordFile,
                       "Save the run's settings, starting store and inputs to this file");
    command.add_option("--replay", run.replayFile,
                       "Repeat a run saved with --record from its store (in a temporary folder, or an empty "
                       "--data-dir)");
    command.add_option("--state", run.stateFile, "Write the final state as JSON to this file");
    command.add_flag("--quiet", run.quiet, "Print errors only");
}

}  // namespace app
