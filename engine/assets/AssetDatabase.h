#pragma once

#include <filesystem>

namespace engine {

/// Loads assets by path from the assets folder, one shared instance per path.
class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path root) : root(std::move(root)) {}
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace engine
