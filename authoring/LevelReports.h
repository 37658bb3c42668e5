#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace authoring {

/// Rewrites each named level file under the assets folder `assetsRoot` ("31" is
/// Levels/Level_31.json) with the points, duration and bonus steps its authoring steps compute; with
/// no names, every Level_*.json of the folder. Prints one line per level (its points, seconds and
/// steps, or what is wrong with it); returns 0 when every file was rewritten, 1 otherwise. A file
/// that fails is left as it was.
int RebuildLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps);

/// Reads each named level file (every one with no names) and reports, one line each, stored values
/// that are not the computed ones and every place where the track meets higher ground from the side
/// with no wall in front; a level without either gets one "ok" line. Writes nothing; returns 0 when
/// every level is ok, 1 otherwise.
int CheckLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps);

}  // namespace authoring
