#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "app/SimOptions.h"
#include "engine/store/KeyValueStore.h"

namespace app {

/// What `--record` saves so that `--replay` repeats a run exactly: the settings that shape the run,
/// every value of the store it started from, and every input step it applied, each stamped with
/// the frame count at which it applied.
nlohmann::json MakeRunRecord(const SimOptions& options,
                             const std::vector<engine::KeyValueStore::Entry>& startingStore,
                             const std::vector<nlohmann::json>& appliedSteps);

/// Takes a record's settings into `options` (keeping where the run writes), its store into
/// `startingStore` and its steps into `steps`. An empty result on success, else what is wrong with
/// the record.
std::string ReadRunRecord(const nlohmann::json& record, SimOptions& options,
                          std::vector<engine::KeyValueStore::Entry>& startingStore,
                          std::vector<ScenarioStep>& steps);

}  // namespace app
