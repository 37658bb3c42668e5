#pragma once

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace app {

/// Stores the `--set-int`, `--set-float` and `--set-string` values ("KEY=VALUE") before a run.
/// Returns what is wrong with the first malformed one (nothing is stored then), or a failed save;
/// empty when every value is stored.
std::string StoreSettings(engine::KeyValueStore& store, const std::vector<std::string>& ints,
                          const std::vector<std::string>& floats, const std::vector<std::string>& strings);

/// Stores each entry with its own type. Empty, or which value could not be saved.
std::string StoreEntries(engine::KeyValueStore& store,
                         const std::vector<engine::KeyValueStore::Entry>& entries);

}  // namespace app
