#pragma once

#include <string>

#include "engine/platform/RuntimePlatform.h"

namespace engine {

/// What the game knows about itself, filled from the project settings by whoever creates the
/// Application.
struct ApplicationInfo {
    std::string productName;
    std::string companyName;
    std::string version;
    /// The package identifier, e.g. "com.company.product".
    std::string identifier;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

}  // namespace engine
