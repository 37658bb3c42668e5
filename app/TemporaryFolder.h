#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app {

/// A fresh, empty folder under the system's temporary folder, removed with everything in it when
/// the object goes.
class TemporaryFolder {
public:
    /// Nothing, with `problem` set, when no folder could be made.
    static std::unique_ptr<TemporaryFolder> Make(const std::string& prefix, std::string& problem);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    explicit TemporaryFolder(std::filesystem::path path) : path(std::move(path)) {}

    std::filesystem::path path;
};

}  // namespace app
