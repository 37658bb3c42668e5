/*
 * Finds the folder for the game's files and creates it on request. DefaultDataDirectory only works
 * out a path, with HomeDirectory as its fallback; PrepareDataDirectory takes that path or the
 * caller's, and is the one step that touches the disk. An empty path means "not found" between
 * them.
 */
#include "engine/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFolderName = "stackrise";

std::filesystem::path HomeDirectory() {
    // An empty HOME counts as unset; otherwise the result would be a path relative to the working
    // directory.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with `found` null, so both are tested. The strings of
    // `entry` lie in `buffer`, and the returned path copies them before it goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0')
        return found->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    // Relative values of XDG_DATA_HOME are invalid and are ignored, as the XDG base folder rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / kFolderName;
    auto home = HomeDirectory();
    if (home.empty()) return {};
    return home / ".local" / "share" / kFolderName;
}

std::optional<std::filesystem::path> PrepareDataDirectory(const std::filesystem::path& requested) {
    std::filesystem::path folder = requested.empty() ? DefaultDataDirectory() : requested;
    if (folder.empty()) {
        Log::Error("data folder: no home folder found; set XDG_DATA_HOME or use --data-dir");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error; the second test catches a path that exists as
    // something else.
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Error("data folder {}: cannot be created: {}", folder.string(),
                   error ? error.message() : "a file of that name is in the way");
        return std::nullopt;
    }
    return folder;
}

}  // namespace engine
