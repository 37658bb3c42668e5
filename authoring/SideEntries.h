#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {
class Level;
}

namespace authoring {

/// A place where the track runs into the side of higher ground.
struct SideEntry {
    /// The name of the ground's object.
    std::string ground;
    /// Where the track's centre line meets the ground's footprint (ground plane x, z).
    glm::vec2 at{0};
    /// The top of the ground the runner comes from; the higher ground's bottom where there is none.
    float from = 0;
    /// The top of the higher ground.
    float top = 0;
};

/// Walks the level's track (its stored points, on the ground plane) and reports each place where it
/// enters the footprint of solid ground whose top is higher than the ground it comes from, unless a
/// wall volume that reaches from that lower height up to the top stands flush in front of it. A
/// runner below the top meets such ground from the side: it cannot land on it, and a climb inside it
/// sinks through.
std::vector<SideEntry> FindSideEntries(const game::Level& level);

}  // namespace authoring
