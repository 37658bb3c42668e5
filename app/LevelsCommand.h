#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// `stackrise levels rebuild [MAP...]`: rewrites each named level file ("31" is
/// assets/Levels/Level_31.json) with the points, duration and bonus steps its authoring steps
/// compute; with no names, every Level_*.json of the assets folder. Prints one line per level (its
/// points, seconds and steps, or what is wrong with it); returns 0 when every file was rewritten,
/// 1 otherwise. A file that fails is left as it was.
int RunLevelsRebuild(const std::vector<std::string>& maps);

/// The same over the assets folder `assetsRoot`.
int RunLevelsRebuild(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps);

/// `stackrise levels check [MAP...]`: reads each named level file (every one with no names) and
/// reports, one line each, stored values that are not the computed ones and every place where the
/// track meets higher ground from the side with no wall in front; a level without either gets one
/// "ok" line. Writes nothing; returns 0 when every level is ok, 1 otherwise.
int RunLevelsCheck(const std::vector<std::string>& maps);

/// The same over the assets folder `assetsRoot`.
int RunLevelsCheck(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps);

}  // namespace app
