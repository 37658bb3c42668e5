/*
 * Hands the packaged assets folder to the authoring drawing functions; the level picture also gets
 * PlayLevelTrial as the function that plays the level.
 */
#include "app/LevelPicturesCommand.h"

#include "app/LevelTrial.h"
#include "app/LevelsCommand.h"
#include "authoring/DifficultyChart.h"
#include "authoring/LevelPicture.h"

namespace app {

int RunLevelsDraw(const std::string& map, const std::filesystem::path& out) {
    return authoring::DrawLevelPicture(PackagedAssets(), map, out, PlayLevelTrial);
}

int RunLevelsReport(const std::filesystem::path& out) {
    return authoring::DrawDifficultyReport(PackagedAssets(), out);
}

}  // namespace app
