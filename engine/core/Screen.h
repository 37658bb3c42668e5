#pragma once

#include <glm/glm.hpp>

namespace engine {

/// The size of the game's view in pixels. Headless runs keep the portrait default; the desktop
/// backend writes the window's drawable size.
struct Screen {
    int width = 1080;
    int height = 1920;

    glm::vec2 Size() const { return {float(width), float(height)}; }
    float Aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

}  // namespace engine
