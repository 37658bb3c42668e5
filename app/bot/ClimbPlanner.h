#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/bot/BoxGrid.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {
class Level;
}

namespace app {

/// Decides, once per frame, whether the runner should climb: it looks along the track ahead of the
/// runner for walls and higher ground that its current height would not clear in time, holds when
/// a climb that starts now is due and the stock pays for it, and on the bonus staircase climbs for as
/// long as stairs last. Walls are ignored while the "through" power-up outlasts the way to them, also
/// when its pick-up lies low in the runner's way; a bobbing wall counts at its highest.
/// A track that has stood still for a while is set going again by a climb.
class ClimbPlanner {
public:
    /// Whether the pointer should be held during the coming frame.
    bool WantHold(engine::World& world);

private:
    enum class Kind { Wall, Land, End, Through };
    struct Box {
        Kind kind;
        glm::vec3 min, max;
    };

    /// Reads the level's track and its obstacles once per level.
    void Survey(engine::World& world, game::Level& level);
    /// Distances along the track from the runner's place to where its footprint first meets the box
    /// (0 when it does already) and last does; negative when it never does ahead.
    glm::vec2 SpanOf(const Box& box) const;
    /// Fills `ahead` with footprint centres every `sampleStep` along the track, from just behind the
    /// runner onward, and `aheadMin`/`aheadMax` with the corners of the rectangle that holds them.
    void SampleAhead(glm::vec2 from);

    engine::Ref<game::Level> surveyed;
    std::vector<Box> boxes;
    BoxGrid grid;
    std::vector<glm::vec2> track;
    std::size_t segment = 0;
    std::vector<glm::vec2> ahead;
    glm::vec2 aheadMin{0}, aheadMax{0};
};

}  // namespace app
