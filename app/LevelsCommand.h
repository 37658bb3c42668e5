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

}  // namespace app
