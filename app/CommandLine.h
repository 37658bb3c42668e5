#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayCommand.h"
#include "app/ShotCommand.h"
#include "app/SimOptions.h"

namespace app {

/// The one command line of stackrise: every command and its flags. The headless commands (sim,
/// levels build, rebuild and check) run from any binary; the desktop ones (play, the default,
/// shot, levels draw and report) need the window, GL and font libraries, which only the desktop
/// edition beside the binary loads (DesktopHandOff).
class CommandLine {
public:
    CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// The exit code when the run ends with the parse (help shown, a refused line); nothing when a
    /// command is to run.
    std::optional<int> Parse(int argc, char** argv);

    /// The name of the parsed command when it needs the desktop backend ("play", "shot", "levels
    /// draw", "levels report"), else empty.
    std::string DesktopCommand() const;
    /// Runs the parsed headless command; returns the process exit code.
    int RunHeadless() const;
    /// Runs the parsed desktop command; returns the process exit code. Only the desktop edition
    /// links it (DesktopCommands.cpp).
    int RunDesktop();

private:
    CLI::App cli{"Stackrise: a one-touch arcade climber.", "stackrise"};
    PlayOptions playOptions;
    SimOptions simOptions;
    ShotOptions shotOptions;
    std::vector<std::string> maps;
    std::string checkJson;
    bool requireAll = false;
    std::string drawMap;
    std::string drawOut;
    std::string reportOut;

    CLI::App* play = nullptr;
    CLI::App* sim = nullptr;
    CLI::App* shot = nullptr;
    CLI::App* build = nullptr;
    CLI::App* rebuild = nullptr;
    CLI::App* check = nullptr;
    CLI::App* draw = nullptr;
    CLI::App* report = nullptr;
};

}  // namespace app
