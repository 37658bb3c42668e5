#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/StoreChanges.h"

namespace engine {

/// The entries that can still be read from a store file that was moved aside (damaged or with a
/// damaged journal), row by row: from its first key on and from its last key back, each as far as
/// the damage lets, skipping rows of no known type. Opens the file read-only and changes nothing
/// of it. Nothing when it is not a store of this game (`applicationId` tells) or cannot be read.
std::vector<StoreEntry> SalvageEntries(const std::filesystem::path& file, std::int64_t applicationId);
/// The same from the bytes of a database file with no journal (one cut short is read as far as it
/// goes).
std::vector<StoreEntry> SalvageEntries(std::string image, std::int64_t applicationId);

}  // namespace engine
