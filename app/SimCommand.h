#pragma once

#include <string>

#include "app/SimOptions.h"

namespace app {

/// Runs a scene headless with a fixed frame time and writes the final state and the event log.
/// Returns the process exit code: 0, or 1 after one error line.
int RunSim(const SimOptions& options);

/// Writes "<command>: <problem>" as one error line on the console, whatever the quiet switch says,
/// and returns the exit code of a failed command.
int FailCommand(const char* command, const std::string& problem);

}  // namespace app
