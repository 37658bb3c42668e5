#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testing_support {

/// An assets folder of its own in the temp directory, removed with the object; tests write the few
/// files they need.
class TempAssetTree {
public:
    TempAssetTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-assets-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        root = made ? made : pattern;
        root /= "assets";
        std::filesystem::create_directories(root);
    }
    ~TempAssetTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root.parent_path(), ignored);
    }
    TempAssetTree(const TempAssetTree&) = delete;
    TempAssetTree& operator=(const TempAssetTree&) = delete;

    const std::filesystem::path& Root() const { return root; }
    /// Writes `bytes` to `relative` (with extension) under the root, making folders as needed.
    void Write(const std::string& relative, std::string_view bytes) const {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path root;
};

}  // namespace testing_support
