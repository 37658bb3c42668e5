#pragma once

#include <string>
#include <vector>

namespace app {

/// `stackrise levels build [MAP...]`: authoring::BuildLevels over the packaged assets.
int RunLevelsBuild(const std::vector<std::string>& maps);

/// `stackrise levels rebuild [MAP...]`: authoring::RebuildLevels over the packaged assets.
int RunLevelsRebuild(const std::vector<std::string>& maps);

/// `stackrise levels check [MAP...]`: authoring::CheckLevels over the packaged assets.
int RunLevelsCheck(const std::vector<std::string>& maps);

}  // namespace app
