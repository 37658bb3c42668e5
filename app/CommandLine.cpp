/*
 * Builds the tree of commands with CLI11 in the constructor and binds each option to a member, so
 * that parsing fills the values the run methods read later. Parse has to come first:
 * DesktopCommand and RunHeadless choose by asking the kept subcommand pointers whether they were
 * parsed. DesktopCommand sorts the parsed command into desktop or headless, and the caller then
 * runs the matching method.
 */
#include "app/CommandLine.h"

#include "app/LevelsCommand.h"
#include "app/RunFlags.h"
#include "app/SimCommand.h"
#include "app/UsageError.h"

namespace app {

// CLI11 keeps references to the option members bound here and writes to them during Parse, so they
// must stay where they are; the deleted copy operations hold to that.
CommandLine::CommandLine() {
    // No command at all is accepted too: a bare line leaves every subcommand unparsed, which
    // DesktopCommand reads as play.
    cli.require_subcommand(0, 1);

    play = cli.add_subcommand("play", "Play the game in a window (the default command).");
    AddSessionFlags(*play, playOptions.run);
    play->add_option("--size", playOptions.size, "Window size in pixels, WIDTHxHEIGHT (default: 540x960)");

    sim = cli.add_subcommand("sim", "Run the game headless with a fixed frame time.");
    AddRunFlags(*sim, simOptions);
    // Added outside AddRunFlags, which shot uses as well, so that this flag belongs to sim alone.
    sim->add_flag("--report-commits", simOptions.reportCommits,
                  "Print a JSON line on standard output for the store as the run starts and after each "
                  "frame whose saves were committed: the commit count and the values set and keys removed");
    sim->footer("With no --frames, --max-seconds or --levels the run stops after 600 frames.");

    shot = cli.add_subcommand("shot",
                              "Run the game as sim does and render frames at given times into PNG files.");
    AddRunFlags(*shot, shotOptions.run);
    // The delimiter splits one argument at its commas, so 3,20,45 arrives as three values.
    shot->add_option("--at", shotOptions.at, "Unscaled times in seconds, e.g. 3,20,45")->delimiter(',');
    shot->add_option("--size", shotOptions.size, "Image size in pixels, WIDTHxHEIGHT (default: 540x960)");
    shot->add_option("--out", shotOptions.out, "Folder for the PNG files")->required()->check(NonEmptyName());

    CLI::App* levels = cli.add_subcommand("levels", "Authoring tools for the level files.");
    // Exactly one tool must follow. Without this a bare `levels` would parse, and DesktopCommand
    // would take it for play.
    levels->require_subcommand(1);
    build = levels->add_subcommand(
        "build", "Turn level plans (assets/LevelPlans/<map>.json) into level files, then rebuild them.");
    // build, rebuild and check all fill the same `maps`; only one of them can be parsed in a run,
    // so their names never mix.
    build->add_option("MAP", maps, "Map names, e.g. 31 (default: every plan)");
    build->footer(LevelsBuildHelp());
    rebuild = levels->add_subcommand(
        "rebuild", "Rewrite level files with their computed track points, duration and bonus staircase.");
    rebuild->add_option("MAP", maps, "Map names, e.g. 31 (default: every level file)");
    check = levels->add_subcommand("check",
                                   "Check levels: stored values, side walls, the bonus staircase, "
                                   "the stair budget, a win by the autoplayer "
                                   "and a loss with no input; print a table row per map.");
    check->add_option("MAP", maps, "Map names, e.g. 31 (default: every map of the level order)");
    check->add_option("--json", checkJson, "Also write the rows as JSON to this file")->check(NonEmptyName());
    check->add_flag("--require-all", requireAll, "Fail when a map of the level order has no level file");
    check->footer(
        "Exits with 1 when a map fails. Maps of the order without a level file are listed and skipped.");

    draw = levels->add_subcommand("draw",
                                  "Draw a map as a PNG: the top view of the track with walls, stair blocks, "
                                  "coins, power-ups and props, and "
                                  "the side profile of ground and wall heights with the autoplayer's path.");
    draw->add_option("MAP", drawMap, "Map name, e.g. 31")->required();
    draw->add_option("--out", drawOut, "The PNG file to write")->required()->check(NonEmptyName());

    report = levels->add_subcommand(
        "report",
        "Draw the difficulty score of every position of the level order, stacked by its parts, as a PNG.");
    report->add_option("--out", reportOut, "The PNG file to write")->required()->check(NonEmptyName());
}

// CLI11 throws for a help request as well as for a refused line, so both arrive in the catch and
// end with the code from EndParse.
std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return EndParse(cli, error);
    }
    return std::nullopt;
}

// The headless commands have to be named before the last return, since whatever is left counts as
// play. A new headless command has to join that test, or it would start the game window.
std::string CommandLine::DesktopCommand() const {
    if (draw->parsed()) return "levels draw";
    if (report->parsed()) return "levels report";
    if (shot->parsed()) return "shot";
    // No command is play.
    if (sim->parsed() || build->parsed() || rebuild->parsed() || check->parsed()) return "";
    return "play";
}

// sim is the fall-through, so call this only after DesktopCommand returned an empty string; a
// parsed `shot`, for example, would otherwise run as a sim with default options.
int CommandLine::RunHeadless() const {
    if (build->parsed()) return RunLevelsBuild(maps);
    if (rebuild->parsed()) return RunLevelsRebuild(maps);
    if (check->parsed()) return RunLevelsCheck(maps, checkJson, requireAll);
    return RunSim(simOptions);
}

}  // namespace app
