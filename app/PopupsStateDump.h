#pragma once

#include <nlohmann/json.hpp>

namespace app {

/// The rating and more-coins popups in a run's final state: whether each is open, the stars chosen
/// and lit, whether submit is enabled, the stored rating flags, and the more-coins reward with the
/// text that offers it. A popup's entry is null when the scene has none.
nlohmann::json PopupsStateDump();

}  // namespace app
