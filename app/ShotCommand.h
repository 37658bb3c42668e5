#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// What `stackrise shot` renders.
struct ShotOptions {
    /// Empty: the build list's start-up scene.
    std::string scene;
    /// Unscaled seconds since the start at which frames are taken.
    std::vector<double> at{1};
    /// "WIDTHxHEIGHT"; empty: 540x960.
    std::string size;
    std::filesystem::path out;
    double fps = 60;
    /// Seeds every random draw, as `sim --seed` does.
    std::uint64_t seed = 1;
    /// A scenario file of timed input steps, as `sim --input` takes.
    std::filesystem::path inputFile;
    /// How rewarded videos are answered, as `sim --reward-code` takes it ("none": never).
    std::string rewardCode = "1";
    std::filesystem::path dataDir;
};

/// Runs the scene with a fixed frame time, a seed and a scenario's input steps, as `sim` does, and
/// writes the frames reached at each of the given times as PNG files into the out folder
/// (shot-01-3.00s.png, ...). A scenario's "stop" step ends the run early. Draws offscreen (SDL's
/// offscreen video driver) when there is no display. Returns the process exit code.
int RunShot(const ShotOptions& options);

}  // namespace app
