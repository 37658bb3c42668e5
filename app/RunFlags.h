#pragma once

#include <CLI/CLI.hpp>

#include "app/SimOptions.h"

namespace app {

/// Refuses an empty value for a file or folder flag, where it would silently mean "not given" (for
/// `--data-dir`, the player's own save).
CLI::Validator NonEmptyName();

/// The flags `play` shares with `sim`: the scene to start in, the seed and date, the stored values,
/// the autoplayer or a scenario, the update message and the event log.
void AddSessionFlags(CLI::App& command, SimOptions& options);
/// Every flag of a run as `sim` takes them (and `shot`, which renders such a run): the session
/// flags, the bounds and frame rate, the channel's video answer, record and replay, the state file.
void AddRunFlags(CLI::App& command, SimOptions& options);
/// The console as `--quiet` asks: error lines only, or every line.
void ApplyQuiet(const SimOptions& options);

}  // namespace app
