#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/store/TempFolder.h"

namespace app_test {

/// A copy of the packaged assets (STACKRISE_ASSETS) as `folder`/assets, for a test to change files
/// of. A real copy: the asset database refuses a file that a link leads to outside its folder.
inline std::filesystem::path CopyAssets(const store_test::TempFolder& folder) {
    const std::filesystem::path copy = folder / "assets";
    std::filesystem::copy(std::getenv("STACKRISE_ASSETS"), copy, std::filesystem::copy_options::recursive);
    return copy;
}

}  // namespace app_test
