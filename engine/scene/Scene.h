#pragma once

#include <string>

namespace engine {

/// A scene as the scene manager names it.
struct Scene {
    /// The file name without folder and extension ("game").
    std::string name;
    /// The asset path ("Scenes/game").
    std::string path;
    /// Position in the build list; -1 for a scene loaded by name that is not in it.
    int buildIndex = -1;
};

}  // namespace engine
