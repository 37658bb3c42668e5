#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// The assets folder the binary runs with (the packaged one, or $STACKRISE_ASSETS).
std::filesystem::path PackagedAssets();

/// `stackrise levels build [MAP...]`: authoring::BuildLevels over the packaged assets.
int RunLevelsBuild(const std::vector<std::string>& maps);
/// The section kinds a plan may use, for `stackrise levels build --help`.
std::string LevelsBuildHelp();

/// `stackrise levels rebuild [MAP...]`: authoring::RebuildLevels over the packaged assets.
int RunLevelsRebuild(const std::vector<std::string>& maps);

/// `stackrise levels check [MAP...] [--json FILE] [--require-all]`: authoring::CheckLevels over the
/// packaged assets, playing each level through a headless session (PlayLevelTrial).
int RunLevelsCheck(const std::vector<std::string>& maps, const std::filesystem::path& jsonFile,
                   bool requireAll);

}  // namespace app
