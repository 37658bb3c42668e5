#include <CLI/CLI.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/LevelsCommand.h"
#include "app/PlayCommand.h"
#include "app/RunFlags.h"
#include "app/ShotCommand.h"
#include "app/SimCommand.h"
#include "app/UsageError.h"

int main(int argc, char** argv) {
    CLI::App cli{"Stackrise: a one-touch arcade climber.", "stackrise"};
    cli.require_subcommand(0, 1);

    app::PlayOptions playOptions;
    CLI::App* play = cli.add_subcommand("play", "Play the game in a window (the default command).");
    AddSessionFlags(*play, playOptions.run);
    play->add_option("--size", playOptions.size, "Window size in pixels, WIDTHxHEIGHT (default: 540x960)");

    app::SimOptions sim;
    CLI::App* simCommand = cli.add_subcommand("sim", "Run the game headless with a fixed frame time.");
    AddRunFlags(*simCommand, sim);
    simCommand->footer("With no --frames, --max-seconds or --levels the run stops after 600 frames.");

    app::ShotOptions shot;
    CLI::App* shotCommand = cli.add_subcommand(
        "shot", "Run the game as sim does and render frames at given times into PNG files.");
    AddRunFlags(*shotCommand, shot.run);
    shotCommand->add_option("--at", shot.at, "Unscaled times in seconds, e.g. 3,20,45")->delimiter(',');
    shotCommand->add_option("--size", shot.size, "Image size in pixels, WIDTHxHEIGHT (default: 540x960)");
    shotCommand->add_option("--out", shot.out, "Folder for the PNG files")
        ->required()
        ->check(app::NonEmptyName());

    std::vector<std::string> maps;
    CLI::App* levels = cli.add_subcommand("levels", "Authoring tools for the level files.");
    levels->require_subcommand(1);
    CLI::App* build = levels->add_subcommand(
        "build", "Turn level plans (assets/LevelPlans/<map>.json) into level files, then rebuild them.");
    build->add_option("MAP", maps, "Map names, e.g. 31 (default: every plan)");
    build->footer(app::LevelsBuildHelp());
    CLI::App* rebuild = levels->add_subcommand(
        "rebuild", "Rewrite level files with their computed track points, duration and bonus staircase.");
    rebuild->add_option("MAP", maps, "Map names, e.g. 31 (default: every level file)");
    CLI::App* check = levels->add_subcommand("check",
                                             "Check levels: stored values, side walls, the bonus staircase, "
                                             "the stair budget, a win by the autoplayer "
                                             "and a loss with no input; print a table row per map.");
    check->add_option("MAP", maps, "Map names, e.g. 31 (default: every map of the level order)");
    std::string checkJson;
    check->add_option("--json", checkJson, "Also write the rows as JSON to this file")
        ->check(app::NonEmptyName());
    bool requireAll = false;
    check->add_flag("--require-all", requireAll, "Fail when a map of the level order has no level file");
    check->footer(
        "Exits with 1 when a map fails. Maps of the order without a level file are listed and skipped.");

    std::string drawMap, drawOut;
    CLI::App* draw =
        levels->add_subcommand("draw",
                               "Draw a map as a PNG: the top view of the track with walls, stair blocks, "
                               "coins, power-ups and props, and "
                               "the side profile of ground and wall heights with the autoplayer's path.");
    draw->add_option("MAP", drawMap, "Map name, e.g. 31")->required();
    draw->add_option("--out", drawOut, "The PNG file to write")->required()->check(app::NonEmptyName());

    std::string reportOut;
    CLI::App* report = levels->add_subcommand(
        "report",
        "Draw the difficulty score of every position of the level order, stacked by its parts, as a PNG.");
    report->add_option("--out", reportOut, "The PNG file to write")->required()->check(app::NonEmptyName());

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app::EndParse(cli, error);
    }

    if (build->parsed()) return app::RunLevelsBuild(maps);
    if (rebuild->parsed()) return app::RunLevelsRebuild(maps);
    if (report->parsed()) return app::RunLevelsReport(reportOut);
    if (draw->parsed()) return app::RunLevelsDraw(drawMap, drawOut);
    if (check->parsed()) return app::RunLevelsCheck(maps, checkJson, requireAll);

    if (simCommand->parsed()) return app::RunSim(sim);
    if (shotCommand->parsed()) return app::RunShot(shot);
    // A player's games draw differently each time; --seed repeats one.
    if (play->count("--seed") == 0) playOptions.run.seed = std::random_device{}();
    return app::RunPlay(playOptions);
}
