/*
 * Ties the life of a uniquely named folder on disk to that of an object.
 */
#include "app/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app {

std::unique_ptr<TemporaryFolder> TemporaryFolder::Make(const std::string& prefix, std::string& problem) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        problem = "no temporary folder: " + error.message();
        return nullptr;
    }
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X's, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        problem = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<TemporaryFolder>(new TemporaryFolder(pattern));
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all does not throw file errors out of the destructor; a failed
    // removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace app
