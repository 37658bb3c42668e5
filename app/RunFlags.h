#pragma once

#include <CLI/CLI.hpp>

#include "app/SimOptions.h"

namespace app {

/// The flags of a run as `sim` takes them (and `shot`, which renders such a run).
void AddRunFlags(CLI::App& command, SimOptions& options);

}  // namespace app
