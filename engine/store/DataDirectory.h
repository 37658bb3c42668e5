#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The user's data folder for the game: `$XDG_DATA_HOME/stackrise` when that variable holds an
/// absolute path, else `$HOME/.local/share/stackrise` (the home folder from the password database
/// when HOME is unset). Empty when no home folder can be found. Only resolves; creates nothing.
std::filesystem::path DefaultDataDirectory();

/// The folder the game keeps its files in: `requested` (from `--data-dir`, or the app's internal
/// storage on Android) when not empty, else DefaultDataDirectory(). Creates it with its parents.
/// Returns nothing, after an error line naming the folder, when it cannot be found or created.
std::optional<std::filesystem::path> PrepareDataDirectory(const std::filesystem::path& requested = {});

}  // namespace engine
