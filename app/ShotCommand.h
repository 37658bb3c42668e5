#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/SimOptions.h"

namespace app {

/// What `stackrise shot` renders: a run as `sim` makes it, and when to take its frames.
struct ShotOptions {
    SimOptions run;
    /// Unscaled seconds since the start at which frames are taken.
    std::vector<double> at{1};
    /// "WIDTHxHEIGHT"; empty: 540x960.
    std::string size;
    std::filesystem::path out;
};

/// Runs the game as `sim` does and writes the frames reached at each of the given times as PNG files
/// into the out folder (shot-01-3.00s.png, ...). A scenario's "stop" step before the last time is an
/// error. Draws offscreen (SDL's offscreen video driver) when there is no display. Returns the process
/// exit code.
int RunShot(const ShotOptions& options);

}  // namespace app
