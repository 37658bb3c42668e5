#pragma once

#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace app {

/// Stores the `--set-int`, `--set-float` and `--set-string` values ("KEY=VALUE") before a run.
/// Returns what is wrong with the first malformed one (nothing is stored then), or a failed save;
/// empty when every value is stored.
std::string StoreSettings(engine::KeyValueStore& store, const std::vector<std::string>& ints,
                   const std::vector<std::string>& floats, const std::vector<std::string>& strings);

}  // namespace app
