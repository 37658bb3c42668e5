#include "engine/tween/PathCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

PathCurve::PathCurve(std::vector<glm::vec3> pointList, int samplesPerSegment)
    : points(std::move(pointList)), resolution(static_cast<std::size_t>(std::max(1, samplesPerSegment))) {
    // A repeated point would make a segment that loops back and forth in place: drop it.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // Beyond the ends, mirror the neighbour: the curve leaves and reaches its ends along the first
    // and last segment (and two points give a straight line walked evenly).
    std::size_t last = points.size() - 1;
    controls.reserve(points.size() + 2);
    controls.push_back(last > 0 ? 2.0f * points[0] - points[1] : points[0]);
    controls.insert(controls.end(), points.begin(), points.end());
    controls.push_back(last > 0 ? 2.0f * points[last] - points[last - 1] : points[last]);
    std::size_t samples = (points.size() - 1) * resolution;
    lengths.reserve(samples + 1);
    speeds.reserve(samples + 1);
    glm::vec3 previous = points.front();
    for (std::size_t k = 0; k <= samples; ++k) {
        auto [segment, t] = SampleAt(k);
        glm::vec3 p = k == samples ? points.back() : Evaluate(segment, t);
        lengths.push_back(k == 0 ? 0.0f : lengths.back() + glm::length(p - previous));
        speeds.push_back(samples == 0 ? 0.0f : Speed(segment, t));
        previous = p;
    }
}

std::pair<std::size_t, float> PathCurve::SampleAt(std::size_t sample) const {
    std::size_t segment = sample / resolution;
    if (segment + 1 >= points.size() && segment > 0) return {segment - 1, 1.0f};
    return {segment, static_cast<float>(sample % resolution) / static_cast<float>(resolution)};
}

glm::vec3 PathCurve::Evaluate(std::size_t segment, float t) const {
    const glm::vec3* c = &controls[segment];
    glm::vec3 p0 = c[0], p1 = c[1], p2 = c[2], p3 = c[3];
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

float PathCurve::Speed(std::size_t segment, float t) const {
    const glm::vec3* c = &controls[segment];
    glm::vec3 p0 = c[0], p1 = c[1], p2 = c[2], p3 = c[3];
    return glm::length(0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                               3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t));
}

glm::vec3 PathCurve::PointAt(float distance) const {
    if (!(distance > 0.0f)) return points.front();
    if (distance >= Length()) return points.back();
    // The last sample at or before `distance`: past any run of equal lengths, so the step after it
    // has a length.
    auto after = std::upper_bound(lengths.begin(), lengths.end(), distance);
    auto k = static_cast<std::size_t>(after - lengths.begin()) - 1;
    float step = lengths[k + 1] - lengths[k];
    float f = step > 0.0f ? (distance - lengths[k]) / step : 0.0f;
    // Within the step the speed goes from a to b about linearly; the parameter share w that covers
    // the share f of the step's length solves (a w + (b - a) w^2 / 2) / ((a + b) / 2) = f, written so
    // that it never divides by a small difference.
    float a = speeds[k], b = speeds[k + 1];
    float root = a + std::sqrt((1.0f - f) * a * a + f * b * b);
    float w = root > 0.0f ? f * (a + b) / root : f;
    auto [segment, t] = SampleAt(k);
    return Evaluate(segment, t + w / static_cast<float>(resolution));
}

}  // namespace engine
