#pragma once

#include <CLI/CLI.hpp>

namespace app {

/// The exit code of a command line the parser refuses; errors of a run exit with 1.
constexpr int usageErrorCode = 2;

/// Ends a parse of the command line that threw: prints the help or version asked for and returns 0,
/// or writes one line, "stackrise: <what is wrong>; see stackrise <command> --help", and returns
/// usageErrorCode.
int EndParse(const CLI::App& cli, const CLI::ParseError& error);

}  // namespace app
