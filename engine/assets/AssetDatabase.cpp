/*
 * Loads assets by kind and relative path and caches the results, so later loads share them. Load
 * checks the path, the cache and the loads in progress; Read then takes the bytes from a read
 * ahead or the disk and hands them to the kind's reader, raw or as parsed JSON. ReadAhead can do
 * the file work earlier on a worker thread, while decoding stays on the thread that calls Load.
 * Failures give null and are not cached, so a later Load tries again.
 */
#include "engine/assets/AssetDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <fstream>
#include <future>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/AssetReaders.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/FieldDecoder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/OnePassJson.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

void RegisterFormatTypes(Reflection& types) {
    types.RegisterTransform<Transform>("Transform")
        .Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
    types.RegisterRecord<ProjectSettings>("ProjectSettings")
        .Field("productName", &ProjectSettings::productName)
        .Field("companyName", &ProjectSettings::companyName)
        .Field("version", &ProjectSettings::version)
        .Field("packageId", &ProjectSettings::packageId)
        .Field("scenes", &ProjectSettings::scenes);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Opened at its end, so tellg gives the size straight away.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which the cast below would turn into an enormous size.
    if (size < 0) return std::nullopt;
    // Read in one go: the level files are hundreds of kilobytes.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A read that comes up short fails, so a file that shrank meanwhile gives nothing rather than
    // a text padded with zeros. An empty file succeeds and gives an empty string.
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool AllowedCharacter(char c) {
    // The cast matters: isalnum is undefined for negative values, which bytes above 127 become
    // where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.';
}

}  // namespace

/// Files being read on worker threads, by the asset they hold.
struct AssetDatabase::ReadsAhead {
    struct Text {
        std::optional<std::string> bytes;
        /// Nothing when the one-pass reader left the text to the library's parser.
        std::optional<nlohmann::json> document;
    };
    // These futures come from std::async, so destroying one whose read is still running waits for
    // that read.
    std::map<Key, std::future<Text>> running;
    /// Texts done with (decoded, or read for a load that did not come): the next read ahead frees
    /// them on its thread, as freeing a level's document costs about as much as reading it.
    std::vector<Text> spent;

    /// Drops the finished reads of other assets than `key`: the game went elsewhere.
    void DropFinishedExcept(const Key& key) {
        for (auto it = running.begin(); it != running.end();) {
            // The zero wait only polls. Unfinished reads stay in the map and can be dropped by a
            // later call.
            if (it->first != key &&
                it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                spent.push_back(it->second.get());
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
};

AssetDatabase::AssetDatabase(std::filesystem::path rootFolder, TypeRegistry& registry)
    : root(std::move(rootFolder)),
      reflection(std::make_unique<engine::Reflection>(registry)),
      readsAhead(std::make_unique<ReadsAhead>()) {
    RegisterFormatTypes(*reflection);
    AddDocumentKind(typeid(ObjectTemplate), "object tree", ".json",
                    [this](auto&, auto& source, auto& document) {
                        // The decoder gets this database so that asset references inside a
                        // template can be loaded, which enters Load again while the outer load is
                        // still running.
                        FieldDecoder decoder(*reflection, source, this);
                        return std::shared_ptr<void>(ReadTemplate(document, decoder));
                    });
    AddKind(typeid(Sprite), "sprite", ".png", [](auto& path, auto& source, auto& bytes) {
        return std::shared_ptr<void>(ReadSprite(bytes, path, source));
    });
    AddKind(typeid(AudioClip), "audio clip", ".wav", [](auto& path, auto& source, auto& bytes) {
        return std::shared_ptr<void>(ReadAudioClip(bytes, path, source));
    });
    // Shares ".json" with the object trees; the kind in the key keeps the two apart, so one file
    // can be cached once as a template and once as a document.
    AddDocumentKind(typeid(nlohmann::json), "document", ".json", [](auto&, auto&, auto& document) {
        // Copied, because the parsed original is freed after the load or moved to `spent`.
        return std::shared_ptr<void>(std::make_shared<nlohmann::json>(document));
    });
}

void AssetDatabase::AddKind(std::type_index kind, std::string name, std::string extension, Reader read) {
    // Registering a kind again replaces its reader but leaves assets already cached. One of the
    // two readers stays null, and Read chooses its path by that.
    kinds.insert_or_assign(kind, Kind{std::move(name), std::move(extension), std::move(read), nullptr});
}

void AssetDatabase::AddDocumentKind(std::type_index kind, std::string name, std::string extension,
                                    DocumentReader read) {
    kinds.insert_or_assign(kind, Kind{std::move(name), std::move(extension), nullptr, std::move(read)});
}

void AssetDatabase::ReadAhead(std::type_index kindType, std::string_view path) {
    auto kind = kinds.find(kindType);
    // Refusals are silent here because a Load of the same path reports them. Kinds read from raw
    // bytes, such as sprites, are not read ahead.
    if (kind == kinds.end() || !kind->second.readDocument || !CheckPath(path).empty()) return;
    Key key{kindType, std::string(path)};
    // Comes before the cache test, so even a request for a cached asset clears out finished reads
    // of others.
    readsAhead->DropFinishedExcept(key);
    if (cache.contains(key) || readsAhead->running.contains(key)) return;
    std::optional<std::filesystem::path> file = File(kind->second, key.second, true);
    if (!file) return;
    // The lambda carries the spent texts away and leaves an empty list behind. It does not capture
    // `this`, so the worker touches none of the database's members.
    auto read = [file = *file, spent = std::exchange(readsAhead->spent, {})]() mutable {
        // Freed before the new file is read, so old and new documents need not be in memory
        // together.
        spent.clear();
        ReadsAhead::Text text{ReadFile(file), std::nullopt};
        if (text.bytes) text.document = ReadJsonInOnePass(*text.bytes);
        return text;
    };
    try {
        // launch::async forces a separate thread; the default policy could put the work off until
        // get, and nothing would be gained.
        readsAhead->running.emplace(std::move(key), std::async(std::launch::async, std::move(read)));
    } catch (const std::system_error&) {
        // No thread to spare: the load reads the file itself.
    }
}

// Defined here because the unique_ptr needs the complete ReadsAhead. Reads still running are
// waited for.
AssetDatabase::~AssetDatabase() = default;

bool AssetDatabase::LoadRecordOf(std::string_view path, std::type_index type, void* record) {
    auto document = Load<const nlohmann::json>(path);
    return document && ReadRecordOf(*reflection, type, record, *document, std::string(path) + ".json", this);
}

// An empty result means the path is acceptable; otherwise the text is the reason shown in the log.
std::string AssetDatabase::CheckPath(std::string_view path) {
    if (path.empty()) return "it is empty";
    if (path.front() == '/') return "it is absolute";
    // Looks for two dots anywhere, so "a..b" is refused as well as "../a".
    if (path.find("..") != std::string_view::npos) return "it contains \"..\"";
    for (char c : path)
        if (!AllowedCharacter(c))
            return std::isprint(static_cast<unsigned char>(c))
                       ? fmt::format("it contains the character '{}'", c)
                       : fmt::format("it contains the byte 0x{:02x}", static_cast<unsigned char>(c));
    // A trailing slash would leave only the extension as file name: "ui/" would become "ui/.png".
    if (path.back() == '/' || path.find("//") != std::string_view::npos)
        return "it has an empty name between slashes";
    return {};
}

std::filesystem::path AssetDatabase::FileUnder(const std::filesystem::path& root, std::string_view path,
                                               std::string_view extension, std::string& why) {
    why = CheckPath(path);
    if (!why.empty()) return {};
    std::error_code error;
    // weakly_canonical follows links but accepts a path whose end does not exist, so a missing
    // file is left for File to report.
    std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
    std::filesystem::path file;
    if (!error)
        file = std::filesystem::weakly_canonical(root / (std::string(path) + std::string(extension)), error);
    if (error) {
        why = fmt::format("it cannot be resolved ({})", error.message());
        return {};
    }
    // Compares whole names, not characters: /data/assets begins /data/assets/ui/a.png but not
    // /data/assets2/a.png, though the text matches. If the file's names run out as well, the path
    // is the base folder itself.
    auto [inBase, inFile] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (inBase != base.end() || inFile == file.end()) {
        why = "a link leads out of the assets folder";
        return {};
    }
    return file;
}

std::shared_ptr<void> AssetDatabase::Load(std::type_index kindType, std::string_view path) {
    auto kind = kinds.find(kindType);
    if (kind == kinds.end()) {
        Log::Error("Asset '{}' not loaded: no asset kind reads {}", path, kindType.name());
        return nullptr;
    }
    if (std::string problem = CheckPath(path); !problem.empty()) {
        Log::Error("Asset path '{}' refused ({}): {}", path, kind->second.name, problem);
        return nullptr;
    }
    Key key{kindType, std::string(path)};
    if (auto cached = cache.find(key); cached != cache.end()) return cached->second;
    // Catches cycles: if A refers to B and B to A, the second load of A finds its key here and
    // gives null instead of recursing without end. An asset merely used twice is answered by the
    // cache above.
    if (std::find(loading.begin(), loading.end(), key) != loading.end()) {
        Log::Error("{}{}: refers to itself through its asset references", path, kind->second.extension);
        return nullptr;
    }
    loading.push_back(key);
    std::shared_ptr<void> asset = Read(kind->second, key);
    // Nested loads push and pop in pairs, so the last entry is this load's own key again.
    loading.pop_back();
    if (asset) cache.emplace(std::move(key), asset);
    return asset;
}

std::optional<std::filesystem::path> AssetDatabase::File(const Kind& kind, const std::string& path,
                                                         bool quiet) const {
    std::string source = path + kind.extension;
    std::string why;
    std::filesystem::path file = FileUnder(root, path, kind.extension, why);
    if (file.empty()) {
        if (!quiet) Log::Error("Asset path '{}' refused ({}): {}", path, kind.name, why);
        return std::nullopt;
    }
    std::error_code error;
    // With the error argument, a failed check does not throw and counts as not found.
    if (!std::filesystem::is_regular_file(file, error)) {
        if (!quiet) Log::Error("{}: {} '{}' not found in {}", source, kind.name, path, root.string());
        return std::nullopt;
    }
    return file;
}

std::shared_ptr<void> AssetDatabase::Read(const Kind& kind, const Key& key) {
    const std::string& path = key.second;
    std::string source = path + kind.extension;
    std::optional<std::filesystem::path> file = File(kind, path, false);
    ReadsAhead::Text text;
    bool ahead = false;
    if (auto running = readsAhead->running.find(key); running != readsAhead->running.end()) {
        // Waits if the worker is not done yet. A future gives its value only once, so the entry is
        // erased right after.
        text = running->second.get();
        readsAhead->running.erase(running);
        ahead = true;
        ++filesReadAhead;
    } else if (file) {
        text.bytes = ReadFile(*file);
    }
    // Tested after the read ahead was taken out, so a file that has vanished leaves no stale entry
    // in `running`.
    if (!file) return nullptr;
    ++filesRead;
    if (!text.bytes) {
        Log::Error("{}: the file cannot be read", source);
        return nullptr;
    }
    try {
        if (!kind.readDocument) return kind.read(path, source, *text.bytes);
        if (!text.document) text.document = ParseJson(*text.bytes, source);
        if (!text.document) return nullptr;
        std::shared_ptr<void> asset = kind.readDocument(path, source, *text.document);
        // Moved only once the reader is done with the document. A text that was not read ahead is
        // simply freed on return.
        if (ahead) readsAhead->spent.push_back(std::move(text));
        return asset;
    } catch (const std::exception& e) {
        // A reader's exception ends here, so one bad file costs that asset and the loads above it
        // carry on with null.
        Log::Error("{}: {}", source, e.what());
        return nullptr;
    }
}

void AssetDatabase::UnloadUnused() {
    // An asset dropped here may release others it held, so repeat until nothing changes.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of 1 means only the cache holds the asset. If T holds S and S comes first in
            // the map, S has count 2 in the first pass, drops to 1 when T goes, and is erased in
            // the second.
            if (it->second.use_count() == 1) {
                it = cache.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
    }
}

const ProjectSettings& AssetDatabase::Settings() {
    if (!settings) {
        // Filled before loading, so a failed load leaves the defaults in place and is not tried
        // again on the next call.
        settings.emplace();
        LoadRecord("ProjectSettings", *settings);
    }
    return *settings;
}

}  // namespace engine
