#include <CLI/CLI.hpp>

#include "app/PlayCommand.h"
#include "app/ShotCommand.h"
#include "app/SimCommand.h"

int main(int argc, char** argv) {
    CLI::App cli{"Stackrise: a one-touch arcade climber.", "stackrise"};
    cli.require_subcommand(0, 1);

    app::PlayOptions playOptions;
    CLI::App* play = cli.add_subcommand("play", "Play the game in a window (the default command).");
    play->add_option("--scene", playOptions.scene, "Scene to start in, by name (default: the start-up scene)");
    play->add_option("--size", playOptions.size, "Window size in pixels, WIDTHxHEIGHT (default: 540x960)");
    play->add_option("--data-dir", playOptions.dataDir, "Folder of the saved values (default: the user's data folder)");

    app::ShotOptions shot;
    CLI::App* shotCommand = cli.add_subcommand("shot", "Render frames of a run at given times into PNG files.");
    shotCommand->add_option("--scene", shot.scene, "Scene to start in, by name (default: the start-up scene)");
    shotCommand->add_option("--at", shot.at, "Unscaled times in seconds, e.g. 3,20,45")->delimiter(',');
    shotCommand->add_option("--size", shot.size, "Image size in pixels, WIDTHxHEIGHT (default: 540x960)");
    shotCommand->add_option("--fps", shot.fps, "Frames per second of the fixed frame time")->capture_default_str();
    shotCommand->add_option("--seed", shot.seed, "Seed of every random draw")->capture_default_str();
    shotCommand->add_option("--input", shot.inputFile, "Play the timed input steps of this scenario file");
    shotCommand->add_option("--reward-code", shot.rewardCode, "Answer to rewarded videos (none: never)")
        ->capture_default_str();
    shotCommand->add_option("--data-dir", shot.dataDir, "Folder of the saved values (default: the user's data folder)");
    shotCommand->add_option("--out", shot.out, "Folder for the PNG files")->required();

    app::SimOptions sim;
    CLI::App* simCommand = cli.add_subcommand("sim", "Run the game headless with a fixed frame time.");
    simCommand->add_option("--scene", sim.scene, "Scene to start in, by name (default: the start-up scene)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    simCommand->add_option("--frames", sim.frames, "Stop after this many frames (0: no bound)");
    simCommand->add_option("--max-seconds", sim.maxSeconds, "Stop after this many unscaled seconds (0: no bound)");
    simCommand->add_option("--levels", sim.levels, "Stop once this many levels have ended (0: no bound)");
    simCommand->add_option("--fps", sim.fps, "Frames per second of the fixed frame time")->capture_default_str();
    simCommand->add_option("--seed", sim.seed, "Seed of every random draw")->capture_default_str();
    simCommand->add_option("--date", sim.date, "The device's local date, YYYY-MM-DD (default: today)");
    simCommand->add_option("--reward-code", sim.rewardCode,
                           "What the channel answers to a rewarded video: a code (1 watched, 0 closed early) or none")
        ->capture_default_str();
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

    simCommand->footer("With no --frames, --max-seconds or --levels the run stops after 600 frames.");

    CLI11_PARSE(cli, argc, argv);

    if (simCommand->parsed()) return app::RunSim(sim);
    if (shotCommand->parsed()) return app::RunShot(shot);
    return app::RunPlay(playOptions);
}
