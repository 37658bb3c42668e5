#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace authoring {

/// How a headless run of one level went.
struct TrialRun {
    /// The map the game loaded for the position (empty when none loaded).
    std::string map;
    /// The win or the lose screen opened.
    bool ended = false;
    bool won = false;
    /// The multiplier of the bonus step the runner came to rest on (0 when it did not).
    int bonusStep = 0;
    /// Game-clock seconds from the first tap to the end.
    double seconds = 0;
    /// The runner every frame of the run: the anchor's place on the ground plane as x and z, the
    /// runner's lowest point as y.
    std::vector<glm::vec3> path;
    /// What kept the run from being played, or the warnings and errors it logged.
    std::vector<std::string> problems;
};

/// Plays the level at a position of the order (1-based) from a fresh store, with the autoplayer
/// (`bot`) or with no input after the first tap. The game's own runner (the app's headless session)
/// is handed in by the command that uses the authoring steps.
using PlayTrial = std::function<TrialRun(int position, bool bot)>;

}  // namespace authoring
