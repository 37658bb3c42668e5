#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace app {

/// Boxes sorted into the square cells of a grid over the ground plane (x, z), so that those near a
/// rectangle are found without looking at every box. Boxes are given once, by their world bounds.
class BoxGrid {
public:
    /// Replaces the boxes; `mins[i]` and `maxs[i]` bound box i.
    void Build(const std::vector<glm::vec3>& mins, const std::vector<glm::vec3>& maxs);
    /// Every box whose cells meet the rectangle from `min` to `max` (x, z), each once and in
    /// ascending order; a superset of the boxes that overlap it.
    const std::vector<std::uint32_t>& Near(glm::vec2 min, glm::vec2 max);

private:
    static constexpr float cellSize = 4;

    glm::ivec2 CellOf(glm::vec2 p) const;

    glm::vec2 origin{0};
    glm::ivec2 cellCount{0};
    std::vector<std::vector<std::uint32_t>> cells;
    std::vector<std::uint32_t> seenAt;
    std::uint32_t visit = 0;
    std::vector<std::uint32_t> found;
};

}  // namespace app
