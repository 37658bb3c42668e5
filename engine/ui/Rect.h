#pragma once

#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    static Rect FromMinMax(glm::vec2 a, glm::vec2 b) {
        glm::vec2 lo = glm::min(a, b);
        return {lo, glm::max(a, b) - lo};
    }
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    /// Edges included.
    bool Contains(glm::vec2 p) const {
        glm::vec2 max = Max();
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
