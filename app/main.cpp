#include <CLI/CLI.hpp>

#include "app/SimCommand.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Stackrise: a one-touch arcade climber.", "stackrise"};
    cli.require_subcommand(0, 1);

    CLI::App* play = cli.add_subcommand("play", "Play the game in a window (the default command).");

    app::SimOptions sim;
    CLI::App* simCommand = cli.add_subcommand("sim", "Run the game headless with a fixed frame time.");
    simCommand->add_option("--scene", sim.scene, "Scene to start in, by name (default: the start-up scene)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    simCommand->add_option("--frames", sim.frames, "Stop after this many frames (0: no bound)");
    simCommand->add_option("--max-seconds", sim.maxSeconds, "Stop after this many unscaled seconds (0: no bound)");
    simCommand->add_option("--fps", sim.fps, "Frames per second of the fixed frame time")->capture_default_str();
    simCommand->add_option("--seed", sim.seed, "Seed of every random draw")->capture_default_str();
    simCommand->add_option("--date", sim.date, "The device's local date, YYYY-MM-DD (default: today)");
    simCommand->add_option("--data-dir", sim.dataDir, "Folder of the saved values (default: the user's data folder)");
    simCommand->add_option("--set-int", sim.setInts, "Store KEY=VALUE as a whole number before the first frame");
    simCommand->add_option("--set-float", sim.setFloats, "Store KEY=VALUE as a decimal before the first frame");
    simCommand->add_option("--set-string", sim.setStrings, "Store KEY=VALUE as text before the first frame");
    simCommand->add_option("--input", sim.inputFile, "Play the timed input steps of this scenario file");
    simCommand->add_option("--record", sim.recordFile, "Save the run's settings and inputs to this file");
    simCommand->add_option("--replay", sim.replayFile, "Repeat a run saved with --record");
    simCommand->add_option("--state", sim.stateFile, "Write the final state as JSON to this file");
    simCommand->add_option("--events", sim.eventsFile, "Write every event as a JSON line to this file");
    simCommand->add_flag("--quiet", sim.quiet, "Print errors only");

    simCommand->footer("With no --frames or --max-seconds the run stops after 600 frames.");

    CLI11_PARSE(cli, argc, argv);

    if (simCommand->parsed()) return app::RunSim(sim);
    (void)play;
    engine::Log::SetConsole(true);
    engine::Log::Info("stackrise: no window backend in this build yet; running the start-up scene headless");
    app::SimOptions headless;
    return app::RunSim(headless);
}
