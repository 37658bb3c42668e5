/*
 * Runs the program with one argument list after another and compares its exit code and printed
 * text with the expected ones. A table covers command lines refused with 2, two single runs cover
 * errors that exit with 1, and a last test covers help, which exits with 0. The runs of the first
 * test share one temporary folder, whose data paths must stay absent through the whole table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "StackriseProcess.h"

using app_test::Stackrise;
using store_test::TempFolder;

namespace {

// A command line the parser refuses exits with 2 and one line that says what is wrong and where the
// help is, and nothing runs: no store is opened, neither the one named nor the player's own. An error
// of the run exits with 1.
TEST(CommandLine, RefusedCommandLinesExitWithTheirCodeAndOneLine) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string line;
    };
    TempFolder folder;
    const std::filesystem::path userData = folder / "user";
    // Has to be set before the first run: rows without --data-dir, such as a bare --foo, could
    // otherwise leave a store outside the temporary folder, where the checks below would not see
    // it.
    app_test::ScopedEnvironment xdg("XDG_DATA_HOME", userData.c_str());
    const std::string data = (folder / "data").string();
    // The help hint names the deepest subcommand reached: --all after "levels rebuild" points to
    // "stackrise levels rebuild --help", while --foo with no subcommand points to "stackrise
    // --help".
    const std::vector<Case> cases = {
        {{"--foo"}, 2, "stackrise: unknown option --foo; see stackrise --help"},
        {{"sim", "--data-dir", data, "--foo"},
         2,
         "stackrise: unknown option --foo; see stackrise sim --help"},
        {{"sim", "--data-dir", data, "extra"},
         2,
         "stackrise: unexpected argument extra; see stackrise sim --help"},
        {{"levels"}, 2, "stackrise: a subcommand is required; see stackrise levels --help"},
        {{"levels", "rebuild", "--all"},
         2,
         "stackrise: unknown option --all; see stackrise levels rebuild --help"},
        {{"levels", "build", "--all"},
         2,
         "stackrise: unknown option --all; see stackrise levels build --help"},
        {{"sim", "--data-dir", data, "--seed"},
         2,
         "stackrise: --seed: 1 required UINT missing; see stackrise sim --help"},
        {{"sim", "--data-dir", data, "--bot", "--input", "steps.json"},
         2,
         "stackrise: --bot excludes --input; see stackrise sim --help"},
        {{"sim", "--data-dir", data, "--input", "steps.json", "--replay", "run.json"},
         2,
         "stackrise: --input excludes --replay; see stackrise sim --help"},
        {{"sim", "--data-dir", ""}, 2, "stackrise: --data-dir: the name is empty; see stackrise sim --help"},
        {{"play", "--data-dir", ""},
         2,
         "stackrise: --data-dir: the name is empty; see stackrise play --help"},
        {{"sim", "--data-dir", data, "--events", ""},
         2,
         "stackrise: --events: the name is empty; see stackrise sim --help"},
        {{"sim", "--data-dir", data, "--reward-code", "banana"},
         2,
         "stackrise: --reward-code: banana not in {1,0,none,panel}; see stackrise sim --help"},
        {{"sim", "--data-dir", data, "--seed", "-1"},
         2,
         "stackrise: --seed: -1 is not a whole number from 0; see stackrise sim --help"},
        {{"play", "--data-dir", data, "--seed", "-1"},
         2,
         "stackrise: --seed: -1 is not a whole number from 0; see stackrise play --help"},
        {{"sim", "--data-dir", data, "--frames", "many"},
         2,
         "stackrise: --frames: many is not a whole number from 0; see stackrise sim --help"},
    };
    for (const Case& c : cases) {
        auto run = Stackrise(folder, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.line;
        // Compares the whole output, so one extra log line fails the row; the table's lines leave
        // out the final newline added here.
        EXPECT_EQ(run.output, c.line + "\n");
        // The folder is shared, so a store created by one row also fails each row after it; the
        // first failing row is the one to look at.
        EXPECT_FALSE(std::filesystem::exists(data)) << c.line;
        EXPECT_FALSE(std::filesystem::exists(userData)) << c.line;
    }

    // A run error: the command line was fine, the run could not go on.
    auto run = Stackrise(folder, {"sim", "--data-dir", data, "--fps", "0"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "E sim: --fps must be above 0\n");
    // A map without a plan: one line, and no level file.
    auto build = Stackrise(folder, {"levels", "build", "99"});
    EXPECT_EQ(build.exitCode, 1);
    // Only the end is compared, because the text before it is not fixed here. As that end includes
    // a newline, a count of exactly one below proves that nothing else was printed.
    EXPECT_TRUE(build.output.ends_with("LevelPlans/99.json: cannot be read\n")) << build.output;
    EXPECT_EQ(std::count(build.output.begin(), build.output.end(), '\n'), 1) << build.output;
}

TEST(CommandLine, HelpIsNoError) {
    TempFolder folder;
    for (const char* command : {"sim", "play", "shot", "levels"}) {
        // "levels" alone is refused for its missing subcommand, yet with --help it must succeed.
        auto run = Stackrise(folder, {command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_NE(run.output.find("--help"), std::string::npos) << command;
    }
}

}  // namespace
