#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace store_test {

/// A fresh folder under the system temp folder, removed with everything in it afterwards.
/// Readable by every user, so a child process that dropped root can reach what is inside.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-store-XXXXXX").string();
        path = mkdtemp(pattern.data());
        chmod(path.c_str(), 0755);
    }
    ~TempFolder() {
        std::error_code ignored;
        // Permissions a test took away would stop the removal.
        for (auto& entry : std::filesystem::recursive_directory_iterator(path, ignored))
            if (entry.is_directory(ignored)) chmod(entry.path().c_str(), 0755);
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    /// The names of the files directly inside.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename());
        return names;
    }

private:
    std::filesystem::path path;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}

}  // namespace store_test
