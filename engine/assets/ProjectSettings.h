#pragma once

#include <string>
#include <vector>

namespace engine {

/// The project's identity and build list, from assets/ProjectSettings.json.
struct ProjectSettings {
    std::string productName;
    std::string companyName;
    std::string version;
    std::string packageId;
    /// Scene asset paths by build index (0: start-up, 1: game).
    std::vector<std::string> scenes;
};

}  // namespace engine
