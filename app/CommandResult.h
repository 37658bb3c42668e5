#pragma once

#include <string>
#include <vector>

namespace app {

/// Writes "<command>: <problem>" as one error line on the console, whatever the quiet switch says,
/// and returns the exit code of a failed command.
int FailCommand(const char* command, const std::string& problem);
/// The exit code of a command that ran: 0 when nothing went wrong, else 1 after one error line per
/// problem, each written as FailCommand does. `failedEarlier`: a problem already reported during the
/// run (its line is not repeated) also fails the command.
int EndCommand(const char* command, const std::vector<std::string>& problems, bool failedEarlier = false);

}  // namespace app
