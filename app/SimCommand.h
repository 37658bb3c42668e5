#pragma once

#include "app/SimOptions.h"

namespace app {

/// Runs a scene headless with a fixed frame time and writes the final state and the event log.
/// Returns the process exit code: 0, or 1 after one error line.
int RunSim(const SimOptions& options);

}  // namespace app
