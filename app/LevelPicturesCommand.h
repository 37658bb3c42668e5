#pragma once

#include <filesystem>
#include <string>

namespace app {

/// `stackrise levels draw MAP --out FILE.png`: authoring::DrawLevelPicture over the packaged assets,
/// with the autoplayer's path from a headless session.
int RunLevelsDraw(const std::string& map, const std::filesystem::path& out);

/// `stackrise levels report --out FILE.png`: authoring::DrawDifficultyReport over the packaged assets.
int RunLevelsReport(const std::filesystem::path& out);

}  // namespace app
