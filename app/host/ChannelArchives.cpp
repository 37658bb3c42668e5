/*
 * Keeps archive texts in a map by version and mirrors that map to a JSON file. Each public call
 * goes through Load first, which does its work only once; Set, and a Clear that removed something,
 * then rewrite the file through Save. Without a path, or after a file that failed the checks, the
 * map alone serves the run.
 */
#include "app/host/ChannelArchives.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace app {

ChannelArchives::ChannelArchives(std::filesystem::path f) : file(std::move(f)) {}

void ChannelArchives::Load() {
    if (loaded) return;
    // Set before anything is read, so that a missing or rejected file is not tried again by later
    // calls.
    loaded = true;
    if (file.empty()) return;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is_object() rejects
    // below.
    nlohmann::json stored = nlohmann::json::parse(text.str(), nullptr, false);
    bool valid = in.good() || in.eof();
    valid = valid && stored.is_object();
    // Every value is checked before one is copied: a single non-text value, as in {"1": 5},
    // rejects the file and leaves the map empty, not half filled.
    if (valid)
        for (const auto& [version, archive] : stored.items()) valid = valid && archive.is_string();
    if (!valid) {
        writable = false;
        engine::Log::Error(
            "channel archives: {} is not a JSON object of texts; it is left as it is and this "
            "run keeps its archives in memory",
            file.string());
        return;
    }
    for (const auto& [version, archive] : stored.items()) archives[version] = archive.get<std::string>();
}

void ChannelArchives::Save() {
    if (file.empty() || !writable) return;
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json(archives).dump(4, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        if (!out) {
            engine::Log::Error("channel archives: cannot write {}", temporary.string());
            return;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, file, failed);
    if (failed) {
        engine::Log::Error("channel archives: cannot replace {}: {}", file.string(), failed.message());
        std::filesystem::remove(temporary, failed);
    }
}

void ChannelArchives::Set(const std::string& version, const std::string& archive) {
    Load();
    archives[version] = archive;
    Save();
}

std::string ChannelArchives::Get(std::string_view version) {
    Load();
    auto found = archives.find(version);
    return found == archives.end() ? "" : found->second;
}

void ChannelArchives::Clear(std::string_view version) {
    Load();
    if (auto found = archives.find(version); found != archives.end()) {
        archives.erase(found);
        Save();
    }
}

}  // namespace app
