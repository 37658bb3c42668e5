#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace engine {

/// A Catmull-Rom curve through a list of points, measured by arc length so that it can be walked at
/// an even speed. Repeated points are allowed: a point equal to the one before it is dropped.
class PathCurve {
public:
    /// `points` holds at least one point; `samplesPerSegment` samples per segment build the length
    /// table.
    PathCurve(std::vector<glm::vec3> points, int samplesPerSegment);

    float Length() const { return lengths.back(); }
    /// The point `distance` along the curve, clamped to the curve's ends; the ends are exact.
    glm::vec3 PointAt(float distance) const;

private:
    /// The segment and parameter of sample `sample`; the last sample is the end of the last segment.
    std::pair<std::size_t, float> SampleAt(std::size_t sample) const;
    /// Segment `segment` (from point `segment` to the next) at parameter t in [0, 1].
    glm::vec3 Evaluate(std::size_t segment, float t) const;
    /// How fast Evaluate moves with t.
    float Speed(std::size_t segment, float t) const;

    std::vector<glm::vec3> points;
    /// The points with a mirrored one before the first and after the last: segment i is drawn by
    /// controls i to i + 3.
    std::vector<glm::vec3> controls;
    std::size_t resolution;
    /// Arc length from the start to each sample, and the curve's speed there.
    std::vector<float> lengths;
    std::vector<float> speeds;
};

}  // namespace engine
