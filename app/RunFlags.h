#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "app/SimOptions.h"
#include "engine/platform/LocalDate.h"

namespace app {

/// Refuses an empty value for a file or folder flag, where it would silently mean "not given" (for
/// `--data-dir`, the player's own save).
CLI::Validator NonEmptyName();
/// A run's `--date` (also as a run record holds it): a calendar day as YYYY-MM-DD from 1970 to 9999.
std::optional<engine::LocalDate> ReadRunDate(const std::string& text);

/// The flags `play` shares with `sim`: the scene to start in, the seed and date, the stored values,
/// the autoplayer or a scenario, the update message and the event log.
void AddSessionFlags(CLI::App& command, SimOptions& options);
/// Every flag of a run as `sim` takes them (and `shot`, which renders such a run): the session
/// flags, the bounds and frame rate, the channel's video answer, record and replay, the state file.
void AddRunFlags(CLI::App& command, SimOptions& options);
/// The console as `--quiet` asks: error lines only, or every line.
void ApplyQuiet(const SimOptions& options);

}  // namespace app
