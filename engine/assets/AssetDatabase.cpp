#include "engine/assets/AssetDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>

#include "engine/assets/AssetReaders.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/FieldDecoder.h"
#include "engine/assets/ObjectTemplate.h"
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
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    // Read in one go: the level files are hundreds of kilobytes.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool AllowedCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.';
}

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path rootFolder, TypeRegistry& registry)
    : root(std::move(rootFolder)), reflection(std::make_unique<engine::Reflection>(registry)) {
    RegisterFormatTypes(*reflection);
    AddDocumentKind(typeid(ObjectTemplate), "object tree", ".json",
                    [this](auto&, auto& source, auto& document) {
                        FieldDecoder decoder(*reflection, source, this);
                        return std::shared_ptr<void>(ReadTemplate(document, decoder));
                    });
    AddKind(typeid(Sprite), "sprite", ".png", [](auto& path, auto& source, auto& bytes) {
        return std::shared_ptr<void>(ReadSprite(bytes, path, source));
    });
    AddKind(typeid(AudioClip), "audio clip", ".wav", [](auto& path, auto& source, auto& bytes) {
        return std::shared_ptr<void>(ReadAudioClip(bytes, path, source));
    });
    AddDocumentKind(typeid(nlohmann::json), "document", ".json", [](auto&, auto&, auto& document) {
        return std::shared_ptr<void>(std::make_shared<nlohmann::json>(document));
    });
}

void AssetDatabase::AddKind(std::type_index kind, std::string name, std::string extension, Reader read) {
    kinds.insert_or_assign(kind, Kind{std::move(name), std::move(extension), std::move(read)});
}

void AssetDatabase::AddDocumentKind(std::type_index kind, std::string name, std::string extension,
                                    DocumentReader read) {
    AddKind(kind, std::move(name), std::move(extension),
            [read = std::move(read)](const std::string& path, const std::string& source,
                                     const std::string& bytes) -> std::shared_ptr<void> {
                auto document = ParseJson(bytes, source);
                return document ? read(path, source, *document) : nullptr;
            });
}

AssetDatabase::~AssetDatabase() = default;

bool AssetDatabase::LoadRecordOf(std::string_view path, std::type_index type, void* record) {
    auto document = Load<const nlohmann::json>(path);
    return document && ReadRecordOf(*reflection, type, record, *document, std::string(path) + ".json", this);
}

std::string AssetDatabase::CheckPath(std::string_view path) {
    if (path.empty()) return "it is empty";
    if (path.front() == '/') return "it is absolute";
    if (path.find("..") != std::string_view::npos) return "it contains \"..\"";
    for (char c : path)
        if (!AllowedCharacter(c))
            return std::isprint(static_cast<unsigned char>(c))
                       ? fmt::format("it contains the character '{}'", c)
                       : fmt::format("it contains the byte 0x{:02x}", static_cast<unsigned char>(c));
    if (path.back() == '/' || path.find("//") != std::string_view::npos)
        return "it has an empty name between slashes";
    return {};
}

std::filesystem::path AssetDatabase::FileUnder(const std::filesystem::path& root, std::string_view path,
                                               std::string_view extension, std::string& why) {
    why = CheckPath(path);
    if (!why.empty()) return {};
    std::error_code error;
    std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
    std::filesystem::path file;
    if (!error)
        file = std::filesystem::weakly_canonical(root / (std::string(path) + std::string(extension)), error);
    if (error) {
        why = fmt::format("it cannot be resolved ({})", error.message());
        return {};
    }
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
    if (std::find(loading.begin(), loading.end(), key) != loading.end()) {
        Log::Error("{}{}: refers to itself through its asset references", path, kind->second.extension);
        return nullptr;
    }
    loading.push_back(key);
    std::shared_ptr<void> asset = Read(kind->second, key.second);
    loading.pop_back();
    if (asset) cache.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<void> AssetDatabase::Read(const Kind& kind, const std::string& path) {
    std::string source = path + kind.extension;
    std::string why;
    std::filesystem::path file = FileUnder(root, path, kind.extension, why);
    if (file.empty()) {
        Log::Error("Asset path '{}' refused ({}): {}", path, kind.name, why);
        return nullptr;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Error("{}: {} '{}' not found in {}", source, kind.name, path, root.string());
        return nullptr;
    }
    std::optional<std::string> bytes = ReadFile(file);
    ++filesRead;
    if (!bytes) {
        Log::Error("{}: the file cannot be read", source);
        return nullptr;
    }
    try {
        return kind.read(path, source, *bytes);
    } catch (const std::exception& e) {
        Log::Error("{}: {}", source, e.what());
        return nullptr;
    }
}

void AssetDatabase::UnloadUnused() {
    // An asset dropped here may release others it held, so repeat until nothing changes.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = cache.begin(); it != cache.end();) {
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
        settings.emplace();
        LoadRecord("ProjectSettings", *settings);
    }
    return *settings;
}

}  // namespace engine
