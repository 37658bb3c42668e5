#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/ProjectSettings.h"
#include "engine/assets/ReadRecord.h"

namespace engine {

class Reflection;
class TypeRegistry;

/// Loads assets by path from the assets folder, one shared instance per path and kind. A path has no
/// extension; each kind adds its own:
///
/// | kind                               | file                     |
/// |------------------------------------|--------------------------|
/// | ObjectTemplate (scenes, templates) | `<path>.json`            |
/// | Sprite (RGBA)                      | `<path>.png`             |
/// | AudioClip (16-bit PCM, 1 or 2 ch.) | `<path>.wav`             |
/// | nlohmann::json (a plain document)  | `<path>.json`            |
///
/// Layers above add their kinds at start-up (AddKind): the render layer its materials, animator
/// controllers, character figures and motions (engine/render/RenderAssets.h).
///
/// A path is refused, with an error line and as a missing asset, when it is empty or absolute,
/// contains "..", an empty name between slashes, or characters other than letters, digits, "_",
/// "-", "/" and "."; a file that a link leads out of the root is refused alike (FileUnder). A missing or
/// malformed file gives one error line naming the file and what is wrong, and null; nothing throws. Malformed
/// figures and motions are the exception: they load as the plain figure and as motions without clips (kept
/// for that path), so that a skin model stays in sight. Main thread only.
class AssetDatabase {
public:
    /// Registers the record types its formats need (Transform, ProjectSettings) in `types`, which
    /// must outlive it, and keeps their fields.
    AssetDatabase(std::filesystem::path root, TypeRegistry& types);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& Root() const { return root; }
    /// The fields of the registered types; register component and record types here.
    engine::Reflection& Reflection() { return *reflection; }

    /// The cached instance, or the asset read now; null for a refused, missing or malformed one.
    /// Take read-only kinds as const: `Load<const Sprite>("Sprites/coin")`, `Load<Material>(...)`.
    template <class A>
    std::shared_ptr<A> Load(std::string_view path) {
        return std::static_pointer_cast<A>(Load(typeid(std::remove_const_t<A>), path));
    }
    std::shared_ptr<void> Load(std::type_index kind, std::string_view path);

    /// Reads the JSON document at `path` into a record by field names (see ReadRecord).
    template <class T>
    bool LoadRecord(std::string_view path, T& record) {
        return LoadRecordOf(path, typeid(T), &record);
    }
    bool LoadRecordOf(std::string_view path, std::type_index type, void* record);

    /// (asset path, file name for messages, file contents) to the asset, or null after an error line.
    using Reader = std::function<std::shared_ptr<void>(const std::string& path, const std::string& source,
                                                       const std::string& bytes)>;
    using DocumentReader = std::function<std::shared_ptr<void>(
        const std::string& path, const std::string& source, const nlohmann::json& document)>;
    /// A kind of asset read from `<path><extension>`; `name` names it in error lines.
    void AddKind(std::type_index kind, std::string name, std::string extension, Reader read);
    /// A kind read from a JSON document; a file that is no valid JSON gives its error line and null.
    void AddDocumentKind(std::type_index kind, std::string name, std::string extension, DocumentReader read);

    /// Starts reading the file of an asset of a document kind on a worker thread, with its JSON text,
    /// so that its Load later decodes the document at once (on the main thread, with the same error
    /// lines as ever). Nothing for an asset that is loaded or being read already, for other kinds,
    /// and for a path that Load would refuse or not find (Load says why).
    template <class A>
    void ReadAhead(std::string_view path) {
        ReadAhead(typeid(std::remove_const_t<A>), path);
    }
    void ReadAhead(std::type_index kind, std::string_view path);
    /// How many loads have found their file read ahead.
    std::size_t FilesReadAhead() const { return filesReadAhead; }

    /// Drops every cached asset that nothing outside the cache holds (also those that become unused
    /// when another one goes).
    void UnloadUnused();

    /// How many files have been read so far: each cached asset once, however often it is loaded.
    std::size_t FilesRead() const { return filesRead; }

    /// assets/ProjectSettings.json, read on first use; defaults (and an error line) if it is missing.
    const ProjectSettings& Settings();

    /// Why a path from outside is refused; empty when it is acceptable.
    static std::string CheckPath(std::string_view path);
    /// The file `<path><extension>` under `root`, links followed; empty, with `why` set, when the path
    /// is refused (CheckPath) or the file lies outside `root` (a link that leads out). Every reader
    /// of a file named by data goes through here.
    static std::filesystem::path FileUnder(const std::filesystem::path& root, std::string_view path,
                                           std::string_view extension, std::string& why);

private:
    struct Kind {
        std::string name;
        std::string extension;
        /// One of the two: from the file's bytes, or from its JSON document.
        Reader read;
        DocumentReader readDocument;
    };
    using Key = std::pair<std::type_index, std::string>;
    struct ReadsAhead;

    /// The file of `path`, or nothing after an error line (none when `quiet`).
    std::optional<std::filesystem::path> File(const Kind& kind, const std::string& path, bool quiet) const;
    std::shared_ptr<void> Read(const Kind& kind, const Key& key);

    std::filesystem::path root;
    std::unique_ptr<engine::Reflection> reflection;
    std::map<std::type_index, Kind> kinds;
    std::map<Key, std::shared_ptr<void>> cache;
    // Assets being read, to refuse a file that refers to itself through others.
    std::vector<Key> loading;
    std::optional<ProjectSettings> settings;
    std::size_t filesRead = 0;
    std::size_t filesReadAhead = 0;
    // Declared last: its destruction waits for the reads still running.
    std::unique_ptr<ReadsAhead> readsAhead;
};

}  // namespace engine
