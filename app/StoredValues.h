#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace app {

/// Stored values as one JSON object, key to value, as the state dump and the run record hold them:
/// whole numbers, decimals (written with a point or an exponent, so they read back as decimals) and
/// texts.
nlohmann::json StoredValuesJson(const std::vector<engine::KeyValueStore::Entry>& entries);

/// The values of such an object, each with its type. Nothing, with `problem` set, when a member is
/// not a whole number that fits, a decimal or a text.
std::optional<std::vector<engine::KeyValueStore::Entry>> ReadStoredValues(const nlohmann::json& values,
                                                                          std::string& problem);

}  // namespace app
