#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "engine/store/TempFolder.h"

namespace authoring_test {

inline std::filesystem::path PackagedAssets() {
    return std::getenv("STACKRISE_ASSETS");
}

/// A temporary assets folder with copies of some packaged folders ("Levels/Parts") and a Levels and
/// a LevelPlans folder, empty unless copied.
class AssetsCopy {
public:
    explicit AssetsCopy(std::initializer_list<const char*> parts) {
        std::filesystem::create_directories(folder / "Levels");
        std::filesystem::create_directories(folder / "LevelPlans");
        for (const char* part : parts)
            std::filesystem::copy(PackagedAssets() / part, folder / part,
                                  std::filesystem::copy_options::recursive);
    }

    store_test::TempFolder folder;
};

}  // namespace authoring_test
