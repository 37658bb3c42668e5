/*
 * Build lists a box's index in each cell its ground bounds touch; Near gathers the lists under a
 * rectangle, dropping repeats by stamping boxes with the visit number.
 */
#include "app/bot/BoxGrid.h"

#include <algorithm>
#include <cmath>

namespace app {

glm::ivec2 BoxGrid::CellOf(glm::vec2 p) const {
    glm::vec2 cell = glm::floor((p - origin) / cellSize);
    // Points outside the grid fall into its border cells, so a rectangle beyond the edge can still
    // return boxes.
    return glm::clamp(glm::ivec2(cell), glm::ivec2(0), cellCount - 1);
}

void BoxGrid::Build(const std::vector<glm::vec3>& mins, const std::vector<glm::vec3>& maxs) {
    cells.clear();
    seenAt.assign(mins.size(), 0);
    visit = 0;
    if (mins.empty()) {
        cellCount = glm::ivec2(0);
        return;
    }
    glm::vec2 low{mins[0].x, mins[0].z}, high = low;
    for (std::size_t i = 0; i < mins.size(); ++i) {
        low = glm::min(low, glm::vec2(mins[i].x, mins[i].z));
        high = glm::max(high, glm::vec2(maxs[i].x, maxs[i].z));
    }
    origin = low;
    // The extra cell holds the far edge: a width of 8 gives 2 + 1 = 3 cells, and its end falls in
    // cell 2.
    cellCount = glm::ivec2(glm::floor((high - low) / cellSize)) + 1;
    cells.resize(static_cast<std::size_t>(cellCount.x) * static_cast<std::size_t>(cellCount.y));
    for (std::size_t i = 0; i < mins.size(); ++i) {
        glm::ivec2 from = CellOf({mins[i].x, mins[i].z}), to = CellOf({maxs[i].x, maxs[i].z});
        for (int z = from.y; z <= to.y; ++z)
            for (int x = from.x; x <= to.x; ++x)
                cells[static_cast<std::size_t>(z * cellCount.x + x)].push_back(static_cast<std::uint32_t>(i));
    }
}

const std::vector<std::uint32_t>& BoxGrid::Near(glm::vec2 min, glm::vec2 max) {
    // The returned reference is to this reused list, so the next call overwrites it.
    found.clear();
    if (cells.empty()) return found;
    // Stamps start at 0, so the first search must use 1.
    ++visit;
    glm::ivec2 from = CellOf(min), to = CellOf(max);
    for (int z = from.y; z <= to.y; ++z)
        for (int x = from.x; x <= to.x; ++x)
            for (std::uint32_t i : cells[static_cast<std::size_t>(z * cellCount.x + x)])
                if (seenAt[i] != visit) {
                    seenAt[i] = visit;
                    found.push_back(i);
                }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace app
