#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace game {
class Level;
}

namespace authoring {

/// A level's track on the ground plane (x, z): its stored points in order, measured along the way.
class TrackPath {
public:
    /// The stored points of the level (the ones the anchor's tween runs through).
    static TrackPath Of(const game::Level& level);
    explicit TrackPath(std::vector<glm::vec2> corners);

    const std::vector<glm::vec2>& Corners() const { return corners; }
    /// Distance along the track from its start to corner i.
    float CornerAt(std::size_t i) const { return along[i]; }
    float Length() const { return along.empty() ? 0 : along.back(); }
    /// The point `distance` along the track (clamped to its ends).
    glm::vec2 At(float distance) const;
    /// Points every `step` along the track, the first at its start.
    std::vector<glm::vec2> Samples(float step) const;
    /// The distance along the track of the point on it nearest to `p`, looking only at the segments
    /// from `from` along the track on (a traveller's place: a track may pass near itself).
    float Project(glm::vec2 p, float from = 0) const;

private:
    std::vector<glm::vec2> corners;
    std::vector<float> along;
};

}  // namespace authoring
