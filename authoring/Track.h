#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace authoring {

/// One straight leg of a track and the quarter turn at its end.
struct Leg {
    float length = 0;
    /// +1 turns right (yaw + 90), -1 left, 0 for the last leg.
    int turn = 0;
};

/// The centre line of a track on the ground plane: straight legs joined by quarter turns, measured
/// by the distance s from the start. Yaw 0 runs along +z; yaw 90 along +x.
class Track {
public:
    explicit Track(std::vector<Leg> legs);

    /// The ground point at s; past the end, the last leg goes on.
    glm::vec3 At(float s) const;
    /// Heading in degrees at s.
    float YawAt(float s) const;
    /// The unit vector to the right of the heading at s.
    glm::vec3 RightAt(float s) const;
    float Length() const { return total; }
    const std::vector<Leg>& Legs() const { return legs; }
    /// Distance at which leg i starts.
    float LegStart(std::size_t i) const { return starts[i]; }

    static glm::vec3 Direction(float yaw);

private:
    std::size_t LegAt(float s) const;

    std::vector<Leg> legs;
    std::vector<float> starts;
    std::vector<float> yaws;
    std::vector<glm::vec3> origins;
    float total = 0;
};

}  // namespace authoring
