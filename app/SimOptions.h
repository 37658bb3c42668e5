#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// What `stackrise sim` runs and where it writes.
struct SimOptions {
    /// Empty: the build list's start-up scene.
    std::string scene;
    /// Bounds of the run; 0 is no bound (`sim` stops after 600 frames when none is given).
    int frames = 0;
    double maxSeconds = 0;
    /// Stop once this many levels have ended and the scene after the last one has loaded.
    int levels = 0;
    double fps = 60;
    /// Seeds every random draw, so that runs repeat exactly.
    std::uint64_t seed = 1;
    /// The device's local date, "YYYY-MM-DD"; empty: today's.
    std::string date;
    std::filesystem::path dataDir;
    /// What the desktop channel host answers to a rewarded video: a code, or "none" for no answer.
    std::string rewardCode = "1";
    /// Values stored before the first frame, each "KEY=VALUE".
    std::vector<std::string> setInts;
    std::vector<std::string> setFloats;
    std::vector<std::string> setStrings;
    /// The autoplayer plays (a scenario's "bot" steps switch it on and off).
    bool bot = false;
    /// A scenario file of timed input steps.
    std::filesystem::path inputFile;
    /// A JSON document handed to the update check once the game scene has started.
    std::filesystem::path updateMessageFile;
    /// Save the run's settings and applied inputs; repeat a saved run.
    std::filesystem::path recordFile;
    std::filesystem::path replayFile;
    std::filesystem::path stateFile;
    std::filesystem::path eventsFile;
    bool quiet = false;
    /// `sim` prints a JSON line for the store as it starts and after each committed frame.
    bool reportCommits = false;
};

}  // namespace app
