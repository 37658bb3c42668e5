#pragma once

#include <string>
#include <vector>

namespace app {

/// `stackrise levels build [MAP...]`: authoring::BuildLevels over the packaged assets.
int RunLevelsBuild(const std::vector<std::string>& maps);
/// The section kinds a plan may use, for `stackrise levels build --help`.
std::string LevelsBuildHelp();

/// `stackrise levels rebuild [MAP...]`: authoring::RebuildLevels over the packaged assets.
int RunLevelsRebuild(const std::vector<std::string>& maps);

/// `stackrise levels check [MAP...]`: authoring::CheckLevels over the packaged assets.
int RunLevelsCheck(const std::vector<std::string>& maps);

}  // namespace app
