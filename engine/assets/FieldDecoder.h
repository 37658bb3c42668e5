#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldInfo.h"
#include "engine/assets/LocalRef.h"

namespace engine {

class AssetDatabase;
class Reflection;
struct TypeInfo;

/// The context in which field values of one document are decoded: the registry (records, enums),
/// the asset database (asset references), the document's file-local ids (references), and where in
/// the document the decoder is, so that each error line names the file, the object and the field.
class FieldDecoder {
public:
    /// `assets` may be null: asset references are then refused with an error line.
    FieldDecoder(const Reflection& types, std::string source, AssetDatabase* assets = nullptr);

    /// Appends a segment to the field path ("Level", "points", "[2]") while it lives.
    class Scope {
    public:
        Scope(FieldDecoder& decoder, std::string_view segment);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldDecoder& decoder;
        std::size_t size;
    };
    [[nodiscard]] Scope Enter(std::string_view segment) { return Scope(*this, segment); }

    /// Names the object (a "/" path of names) whose values follow; empty for none.
    void SetObject(std::string path) { object = std::move(path); }
    /// The document's ids; null when references cannot be resolved (a record read on its own).
    void SetLocalIds(const std::map<int, LocalRef>* value) { ids = value; }

    /// Logs one error line: "<file>: object '<path>': <field path>: <what>".
    void Error(std::string_view what);
    /// Error for a value of the wrong JSON type or out of the field's range, also counted apart.
    void TypeError(std::string_view what);
    std::string Where() const;
    int ErrorCount() const { return errors; }
    int TypeErrorCount() const { return typeErrors; }
    /// The first TypeError's line; empty when there was none.
    const std::string& FirstTypeError() const { return firstTypeError; }
    /// From now on error lines are kept back until ReleaseLines logs them, so that a reader that
    /// refuses the whole document can say so in one line instead.
    void HoldLines() { holding = true; }
    void ReleaseLines();
    void DropLines();
    const std::string& Source() const { return source; }
    const Reflection& Types() const { return types; }

    /// Setters for the fields of a JSON object; unknown fields and bad values give error lines and
    /// are left out.
    std::vector<FieldSetter> DecodeFields(const TypeInfo& type, const nlohmann::json& object);
    /// DecodeFields for a record type found by its C++ type.
    std::optional<std::vector<FieldSetter>> DecodeRecord(std::type_index type, const nlohmann::json& value);
    /// The value of an enumerator registered by name.
    std::optional<std::int64_t> EnumValue(std::type_index type, std::string_view name);
    /// `{"ref": id}` resolved against the document's ids.
    std::optional<LocalRef> DecodeRef(const nlohmann::json& value);
    /// `{"asset": "path"}` loaded through the asset database (one shared instance per path).
    std::shared_ptr<void> DecodeAsset(const nlohmann::json& value, std::type_index kind);

private:
    const Reflection& types;
    std::string source;
    AssetDatabase* assets;
    const std::map<int, LocalRef>* ids = nullptr;
    std::string object;
    std::string path;
    int errors = 0;
    int typeErrors = 0;
    std::string firstTypeError;
    bool holding = false;
    std::vector<std::string> heldLines;
};

}  // namespace engine
