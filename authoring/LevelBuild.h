#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace authoring {

/// `stackrise levels build`: turns each named plan under the assets folder `assetsRoot` ("31" is
/// LevelPlans/31.json) into its level file Levels/Level_31.json, then rebuilds that file's computed
/// points, duration and bonus steps (RebuildLevels); with no names, every plan of the folder. A plan
/// with an error gets one line naming the file, the section and the field, and its level file is
/// not written; a level whose rebuild fails is put back as it was. Returns 0 when every level was
/// built, 1 otherwise.
int BuildLevels(const std::filesystem::path& assetsRoot, const std::vector<std::string>& maps);

}  // namespace authoring
