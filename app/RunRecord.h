#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Scenario.h"
#include "app/SimOptions.h"

namespace app {

/// What `--record` saves so that `--replay` repeats a run exactly: the settings that shape the run
/// and every input step it applied, each stamped with the frame count at which it applied.
nlohmann::json MakeRunRecord(const SimOptions& options, const std::vector<nlohmann::json>& appliedSteps);

/// Takes a record's settings into `options` (keeping where the run writes) and its steps into
/// `steps`. An empty result on success, else what is wrong with the record.
std::string ReadRunRecord(const nlohmann::json& record, SimOptions& options, std::vector<ScenarioStep>& steps);

}  // namespace app
