#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// A -wal journal whose committed saves SQLite would not replay: it replays frames up to the first
/// one that fails its checksum and silently drops every later one, committed or not.
struct WalDamage {
    /// The first frame that fails (1 is the first frame; 0: the journal's header itself).
    int frame = 0;
    /// Frames of the journal's current run in the file.
    int frames = 0;
    /// Committed transactions written after the failing frame.
    int laterCommits = 0;
    /// The database as its last commit left it, built from every sound frame, when every page a
    /// failing frame held was written again by a later sound one before that commit.
    std::optional<std::string> rebuilt;
};

/// Reads the -wal file of `database` (before SQLite replays it) for frames that fail their
/// checksums with committed frames after them. Nothing when there is no journal, nothing
/// committed is lost, or another process has the database open (SQLite then reads the journal by
/// the index they share, and does not replay it).
std::optional<WalDamage> FindWalDamage(const std::filesystem::path& database);

}  // namespace engine
