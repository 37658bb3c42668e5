#include "app/LevelsCommand.h"

#include "authoring/LevelBuild.h"
#include "authoring/LevelReports.h"
#include "authoring/SectionKinds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"

namespace app {

namespace {

std::filesystem::path PackagedAssets() {
    engine::World world;
    return world.Assets().Root();
}

}  // namespace

int RunLevelsBuild(const std::vector<std::string>& maps) {
    return authoring::BuildLevels(PackagedAssets(), maps);
}

std::string LevelsBuildHelp() {
    return "Section kinds of a plan (assets/LevelPlans/README.md tells more):\n" +
           authoring::DescribeSectionKinds();
}

int RunLevelsRebuild(const std::vector<std::string>& maps) {
    return authoring::RebuildLevels(PackagedAssets(), maps);
}

int RunLevelsCheck(const std::vector<std::string>& maps) {
    return authoring::CheckLevels(PackagedAssets(), maps);
}

}  // namespace app
