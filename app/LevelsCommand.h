#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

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

/// `stackrise levels draw MAP --out FILE.png`: authoring::DrawLevelPicture over the packaged assets,
/// with the autoplayer's path from a headless session.
int RunLevelsDraw(const std::string& map, const std::filesystem::path& out);

/// `stackrise levels report --out FILE.png`: authoring::DrawDifficultyReport over the packaged assets.
int RunLevelsReport(const std::filesystem::path& out);

}  // namespace app
