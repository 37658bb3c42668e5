/*
 * Turns a level's points into a polyline on the ground plane and answers questions about it in
 * distance travelled. The constructor builds a running sum of lengths beside the corners, one
 * entry per corner, and the lookups rely on that pairing. Project maps a position to a distance,
 * At maps a distance back to a position.
 */
#include "authoring/TrackPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/run/Level.h"

namespace authoring {

TrackPath TrackPath::Of(const game::Level& level) {
    std::vector<glm::vec2> corners;
    // Null points are skipped, so a corner's index can be lower than its point's index in the
    // level.
    for (const auto& point : level.points)
        if (point) corners.emplace_back(point->Position().x, point->Position().z);
    return TrackPath(std::move(corners));
}

TrackPath::TrackPath(std::vector<glm::vec2> points) : corners(std::move(points)) {
    float sum = 0;
    // Corners (0,0), (3,4), (3,10) give sums 0, 5, 11.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) sum += glm::distance(corners[i - 1], corners[i]);
        along.push_back(sum);
    }
}

glm::vec2 TrackPath::At(float distance) const {
    if (corners.empty()) return glm::vec2(0);
    if (distance <= 0) return corners.front();
    // First corner strictly beyond the distance; as the first sum is 0 and distance is positive
    // here, i is at least 1. With sums 0, 5, 11, distance 8 gives i = 2 and u = 0.5.
    auto next = std::upper_bound(along.begin(), along.end(), distance);
    if (next == along.end()) return corners.back();
    std::size_t i = static_cast<std::size_t>(next - along.begin());
    float span = along[i] - along[i - 1];
    float u = span > 0 ? (distance - along[i - 1]) / span : 0;
    return glm::mix(corners[i - 1], corners[i], u);
}

std::vector<glm::vec2> TrackPath::Samples(float step) const {
    std::vector<glm::vec2> samples;
    // Rounds down, so the track's end is sampled only when step divides the length: length 11 and
    // step 4 give 0, 4 and 8.
    int count = static_cast<int>(std::floor(Length() / step));
    for (int k = 0; k <= count; ++k) samples.push_back(At(step * static_cast<float>(k)));
    return samples;
}

float TrackPath::Project(glm::vec2 p, float from) const {
    float best = std::numeric_limits<float>::max(), at = from;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // A segment that from lies within still counts; the max below keeps its result from
        // falling behind from.
        if (along[i] < from) continue;
        glm::vec2 a = corners[i - 1], b = corners[i];
        float len2 = glm::dot(b - a, b - a);
        float u = len2 > 0 ? std::clamp(glm::dot(p - a, b - a) / len2, 0.0f, 1.0f) : 0;
        float d = glm::distance(a + u * (b - a), p);
        // Ties go to the earlier segment: the traveller meets it first.
        if (d < best - 1e-4f) {
            best = d;
            at = std::max(from, along[i - 1] + u * std::sqrt(len2));
        }
    }
    return at;
}

}  // namespace authoring
