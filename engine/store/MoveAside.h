#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

/// Renames an unreadable database file to `<name>.corrupt-<UTC time>` in its folder, together with
/// its `-wal` and `-shm` files (which keep matching names, so the set still opens as one database
/// for recovery). Nothing is deleted. Returns the new path of the database file, or an empty path
/// with `error` set when it could not be moved (then nothing is left half moved).
std::filesystem::path MoveAside(const std::filesystem::path& database, std::error_code& error);

}  // namespace engine
