#pragma once

#include <filesystem>
#include <string>

namespace app {

/// What `stackrise sim` runs and where it writes.
struct SimOptions {
    /// Empty: the build list's start-up scene.
    std::string scene;
    int frames = 600;
    double fps = 60;
    std::filesystem::path dataDir;
    std::filesystem::path stateFile;
    std::filesystem::path eventsFile;
    bool quiet = false;
};

}  // namespace app
