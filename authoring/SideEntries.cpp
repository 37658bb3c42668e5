/*
 * Finds the places where a level's track runs into the side of higher ground. The stored track
 * points become closely spaced samples, and each neighbouring pair is tested for a step into a
 * higher ground box that no wall covers.
 */
#include "authoring/SideEntries.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/run/Level.h"
#include "game/run/LevelGround.h"
#include "game/run/Tag.h"

namespace authoring {

namespace {

using game::ColliderBox;

/// Along the track, finer than any wall is deep.
constexpr float sampleStep = 0.05f;
/// Heights closer than this count as the same.
constexpr float heightTolerance = 0.01f;

/// The track's points on the ground plane, every sampleStep or closer.
std::vector<glm::vec2> TrackSamples(const game::Level& level) {
    std::vector<glm::vec2> corners;
    // Empty entries are skipped, which joins their neighbours by a straight line. World z becomes
    // the y of the flat point.
    for (const auto& point : level.points)
        if (point) corners.emplace_back(point->Position().x, point->Position().z);
    std::vector<glm::vec2> samples;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        glm::vec2 a = corners[i], b = corners[i + 1];
        // Rounding up keeps the spacing within sampleStep: a stretch of 0.12 gets 3 steps of 0.04.
        // At least one step keeps repeated points from dividing by zero.
        int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / sampleStep)));
        for (int k = 0; k < steps; ++k) samples.push_back(a + (b - a) * (static_cast<float>(k) / steps));
    }
    // Each stretch leaves out its end, which the next one supplies, so the last corner has to be
    // added here.
    if (!corners.empty()) samples.push_back(corners.back());
    return samples;
}

}  // namespace

std::vector<SideEntry> FindSideEntries(const game::Level& level) {
    std::vector<ColliderBox> ground = game::ColliderBoxes(level, game::Tag::land, false);
    std::vector<ColliderBox> walls = game::ColliderBoxes(level, game::Tag::wall, true);
    std::vector<glm::vec2> samples = TrackSamples(level);
    std::vector<SideEntry> entries;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        glm::vec2 before = samples[i - 1], at = samples[i];
        // The highest top under the earlier sample, or empty over a gap, where entering any ground
        // box counts.
        std::optional<float> floor;
        for (const ColliderBox& under : ground)
            if (under.Holds(before)) floor = std::max(floor.value_or(under.max.y), under.max.y);
        for (const ColliderBox& box : ground) {
            if (box.Holds(before) || !box.Holds(at)) continue;
            if (floor && box.max.y <= *floor + heightTolerance) continue;
            float from = floor.value_or(box.min.y);
            // From 0 up to a top of 2, a wall must start at 0.01 or lower and reach at least 1.99.
            bool guarded = std::any_of(walls.begin(), walls.end(), [&](const ColliderBox& wall) {
                return wall.Holds(before) && wall.max.y >= box.max.y - heightTolerance &&
                       wall.min.y <= from + heightTolerance;
            });
            if (!guarded) entries.push_back({box.name, at, from, box.max.y});
        }
    }
    return entries;
}

}  // namespace authoring
