/*
 * Forwards the level tools to the authoring functions with the packaged assets folder, and passes
 * their exit codes back.
 */
#include "app/LevelsCommand.h"

#include "app/LevelTrial.h"
#include "authoring/LevelBuild.h"
#include "authoring/LevelReports.h"
#include "authoring/SectionKinds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"

namespace app {

// Creates a whole World just to ask for its asset root; the path is returned by value because that
// world ends with the call.
std::filesystem::path PackagedAssets() {
    engine::World world;
    return world.Assets().Root();
}

int RunLevelsBuild(const std::vector<std::string>& maps) {
    return authoring::BuildLevels(PackagedAssets(), maps);
}

// Called by the CommandLine constructor, so it runs at every start, whatever the command.
std::string LevelsBuildHelp() {
    return "Section kinds of a plan (assets/LevelPlans/README.md tells more):\n" +
           authoring::DescribeSectionKinds();
}

int RunLevelsRebuild(const std::vector<std::string>& maps) {
    return authoring::RebuildLevels(PackagedAssets(), maps);
}

int RunLevelsCheck(const std::vector<std::string>& maps, const std::filesystem::path& jsonFile,
                   bool requireAll) {
    return authoring::CheckLevels(PackagedAssets(), maps, {PlayLevelTrial, jsonFile, requireAll});
}

}  // namespace app
