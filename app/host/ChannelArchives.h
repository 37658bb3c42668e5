#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// The game archives the desktop channel stand-in keeps, by archive version, in a JSON file of the
/// data folder ({"<version>": "<archive>", ...}), as a channel SDK keeps them on its server. The file
/// is read at the first request and rewritten whole (in one rename) after each change. A file that
/// cannot be read as such an object gets one error line and is left as it is: that run keeps its
/// archives in memory only. No file: memory only.
class ChannelArchives {
public:
    explicit ChannelArchives(std::filesystem::path file = {});

    void Set(const std::string& version, const std::string& archive);
    /// "" for a version never set or cleared.
    std::string Get(std::string_view version);
    void Clear(std::string_view version);

private:
    void Load();
    void Save();

    std::filesystem::path file;
    bool loaded = false;
    /// False once the file turned out unreadable: it is never overwritten then.
    bool writable = true;
    std::map<std::string, std::string, std::less<>> archives;
};

}  // namespace app
