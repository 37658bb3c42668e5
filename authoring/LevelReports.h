#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "authoring/LevelTrial.h"

namespace authoring {

/// Rewrites each named level file under the assets folder `assetsRoot` ("31" is
/// Levels/Level_31.json) with the points, duration and bonus steps its authoring steps compute; with
/// no names, every Level_*.json of the folder. Prints one line per level (its points, seconds and
/// steps, or what is wrong with it); returns 0 when every file was rewritten, 1 otherwise. A file
/// that fails is left as it was.
int RebuildLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps);

/// What `stackrise levels check` runs besides the checks of the files.
struct CheckOptions {
    /// Plays a level headless (the autoplayer's run and the run with no input); none: not played.
    PlayTrial play;
    /// Where the rows go as JSON as well; empty: nowhere.
    std::filesystem::path jsonFile;
    /// A map of the order without a level file fails the check (named maps always do).
    bool requireAll = false;
};

/// Checks each named map (CheckLevel), or every map of the level order with no names, showing a
/// progress bar on a terminal; prints the table of rows, then one line per problem and per
/// missing map. Returns 0 when no map failed: a map of the order that has no level file yet is
/// skipped unless `requireAll` is set or it was named.
int CheckLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps,
                const CheckOptions& options = {});

}  // namespace authoring
