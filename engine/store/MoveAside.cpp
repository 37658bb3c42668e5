/*
 * Renames a database file and its sidecar files as a set, to a stamped name in the same folder.
 * MoveAside first picks a target under which no member of the set exists, then renames the main
 * file followed by the sidecars, and reverses the finished renames if one fails. The caller gets
 * the new path, or an empty one with the error set.
 */
#include "engine/store/MoveAside.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr std::array<const char*, 3> kSuffixes = {"", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& database, const char* suffix) {
    return std::filesystem::path(database.native() + suffix);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// One leftover sidecar is enough to rule a name out, since a later rename could replace it.
// symlink_status does not follow links, so a dangling link counts as taken too.
bool AnyExists(const std::filesystem::path& database) {
    std::error_code ignored;
    for (const char* suffix : kSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(database, suffix), ignored)))
            return true;
    }
    return false;
}

// A name no earlier move took: two failures within one second get -2, -3, ...
std::filesystem::path FreeTarget(const std::filesystem::path& database) {
    std::string base = database.native() + ".corrupt-" + UtcStamp();
    std::filesystem::path target(base);
    for (int n = 2; AnyExists(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& database, std::error_code& error) {
    error.clear();
    std::filesystem::path target = FreeTarget(database);
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    for (const char* suffix : kSuffixes) {
        auto from = WithSuffix(database, suffix);
        auto to = WithSuffix(target, suffix);
        std::filesystem::rename(from, to, error);
        bool sidecar = *suffix != '\0';
        // A journal file may be absent, which is no failure; a missing main file is one, and it
        // ends the move before anything was renamed.
        if (sidecar && error == std::errc::no_such_file_or_directory) {
            error.clear();
            continue;
        }
        if (error) {
            // Put back what already moved, so the database and its journal stay together.
            std::error_code ignored;
            for (auto& [original, renamed] : moved) std::filesystem::rename(renamed, original, ignored);
            return {};
        }
        moved.emplace_back(from, to);
    }
    return target;
}

}  // namespace engine
