#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "authoring/TrackPath.h"

namespace game {
class Level;
}

namespace authoring {

/// What a level places along its track, by what it does to the runner.
enum class FeatureKind {
    Wall,
    Ground,
    StairBlock,
    Coin,
    PowerUp,
    Prop,
    SpeedZone,
    GravityVolume,
    Corner,
    BonusStep
};

/// One placed thing of a level, with where the runner meets it.
struct Feature {
    FeatureKind kind = FeatureKind::Wall;
    /// The name of its object.
    std::string name;
    /// A power-up's tag, a prop's kind of motion ("MoveHorizontal", ...), a corner's turn.
    std::string detail;
    /// World bounds: of its first box collider; of a prop, its place and the colliders it carries.
    glm::vec3 min{0}, max{0};
    /// The world position of its object.
    glm::vec3 place{0};
    /// The distances along the track where the runner's footprint first and last overlaps it on the
    /// ground plane; both negative when it never does.
    float enter = -1, leave = -1;
    /// A bonus step's multiplier and top-step flag.
    int value = 0;
    bool top = false;

    bool OnTrack() const { return enter >= 0; }
};

/// The runner's climbing figures, in world units and game-clock seconds.
struct RunnerFigures {
    /// Half the runner's footprint on the ground plane.
    float footprint = 0.45f;
    float trackSpeed = 7;
    float climbSpeed = 8;
    float fallSpeed = 10;
    /// Seconds between two placed stairs (the stair cadence in whole physics steps).
    float stairSeconds = 0.06f;
    /// Seconds the runner still rises after its last climbing step.
    float riseAfterRelease = 0.1f;

    /// Height gained per stair placed while holding.
    float ClimbPerStair() const { return climbSpeed * stairSeconds; }
    /// Whole stairs a climb from `from` that ends at least `to` high costs (0 when none is needed).
    int StairsToReach(float from, float to) const;
};

/// A level measured along its track: everything later steps (the stair budget, the difficulty
/// score, the picture) read instead of the live objects.
struct LevelSurvey {
    TrackPath track{{}};
    /// Seconds the anchor takes (the stored duration).
    float duration = 0;
    /// The spacing of `ground` along the track.
    static constexpr float sampleStep = 0.1f;
    /// The top of the highest solid ground under the track's centre line every sampleStep from its
    /// start; none over a gap.
    std::vector<std::optional<float>> ground;
    /// Every wall, piece of ground, pick-up, prop, volume, corner and bonus step, in the order the
    /// runner meets them (ones off the track last).
    std::vector<Feature> features;
    RunnerFigures runner;
    /// Where each of the level's track segments (its ways) begins along the track, with its name.
    std::vector<std::pair<float, std::string>> sections;
    /// Where the bonus staircase begins along the track (the track's length when it has none).
    float staircaseAt = 0;

    /// The ground under the track `distance` along it.
    std::optional<float> GroundAt(float distance) const;
    std::vector<const Feature*> Of(FeatureKind kind) const;
};

/// Measures a level that stands in a world (instantiated from its file): its stored points, the
/// boxes of its tagged objects, its props and the runner's figures.
LevelSurvey SurveyLevel(const game::Level& level);

}  // namespace authoring
