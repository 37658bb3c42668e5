#pragma once

#include <glm/glm.hpp>
#include <set>

namespace engine {

class Input;

/// The fingers on a touch screen, as every touch backend (SDL's finger events, the Android view)
/// reports them: a press or a release of a finger is a UI pointer event, and while any finger is
/// down the one finger the game reads is held. Positions are view pixels, origin bottom left.
class TouchPoints {
public:
    enum class Phase { Down, Move, Up };

    /// Takes one finger's change into `input`'s pointer events; a move of a finger that is not down
    /// only moves the position.
    void Touch(Phase phase, long long finger, glm::vec2 at, Input& input);
    /// Lets go of every finger without events (a release that will never arrive).
    void Clear() { fingers.clear(); }
    bool AnyDown() const { return !fingers.empty(); }
    /// Where the last touch was.
    glm::vec2 Position() const { return position; }

private:
    std::set<long long> fingers;
    glm::vec2 position{0};
};

}  // namespace engine
