/*
 * Decodes JSON objects into lists of field setters and tracks the current place in the document,
 * so that errors can name it. DecodeFields finds each key's field and runs its decode with this
 * decoder; the field codecs call back for nested records, references, enumeration names and
 * assets. Failures go through Error or TypeError, which count them and log or hold the line. A
 * field that fails gives no setter, so its siblings still decode.
 */
#include "engine/assets/FieldDecoder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"

namespace engine {

FieldDecoder::FieldDecoder(const Reflection& types, std::string source, AssetDatabase* assets)
    : types(types), source(std::move(source)), assets(assets) {}

// Appends one segment to the shared path and remembers the old length. Entering "items", "[2]" and
// "x" gives "items[2].x": an index gets no dot before it.
FieldDecoder::Scope::Scope(FieldDecoder& decoder, std::string_view segment)
    : decoder(decoder), size(decoder.path.size()) {
    if (!decoder.path.empty() && !segment.starts_with('[')) decoder.path += '.';
    decoder.path += segment;
}

// Cuts the path back to the saved length, so nested scopes must end innermost first.
FieldDecoder::Scope::~Scope() {
    decoder.path.resize(size);
}

std::string FieldDecoder::Where() const {
    std::string where = source;
    if (!object.empty()) where += fmt::format(": object '{}'", object);
    if (!path.empty()) where += fmt::format(": {}", path);
    return where;
}

void FieldDecoder::Error(std::string_view what) {
    // Counted even while lines are held; dropping those lines later leaves the count as it is.
    ++errors;
    std::string line = fmt::format("{}: {}", Where(), what);
    if (holding)
        heldLines.push_back(std::move(line));
    else
        Log::Error("{}", line);
}

void FieldDecoder::TypeError(std::string_view what) {
    // Keeps the first mismatch with its place; Error then counts it among all errors too.
    if (++typeErrors == 1) firstTypeError = fmt::format("{}: {}", Where(), what);
    Error(what);
}

void FieldDecoder::ReleaseLines() {
    for (const std::string& line : heldLines) Log::Error("{}", line);
    // Also ends holding, so later errors are logged at once.
    DropLines();
}

void FieldDecoder::DropLines() {
    heldLines.clear();
    holding = false;
}

std::vector<FieldSetter> FieldDecoder::DecodeFields(const TypeInfo& type, const nlohmann::json& value) {
    std::vector<FieldSetter> setters;
    if (!value.is_object()) {
        TypeError(fmt::format("expected an object of {} fields, got {}", type.name, value.type_name()));
        return setters;
    }
    setters.reserve(value.size());
    for (auto& [key, fieldValue] : value.items()) {
        const FieldInfo* field = types.FindField(type, key);
        if (!field) {
            Error(fmt::format("unknown field '{}'", key));
            continue;
        }
        // Opened after the lookup, so an unknown field is reported at its parent; it lasts through
        // the decode below.
        auto scope = Enter(key);
        if (auto set = field->decode(fieldValue, *this)) setters.push_back(std::move(*set));
    }
    return setters;
}

std::optional<std::vector<FieldSetter>> FieldDecoder::DecodeRecord(std::type_index type,
                                                                   const nlohmann::json& value) {
    const TypeInfo* info = types.Find(type);
    if (!info || info->IsComponent()) {
        Error("the field's record type is not registered");
        return std::nullopt;
    }
    // Checked here as well, because DecodeFields would return an empty list, while nullopt tells
    // the caller that the record failed.
    if (!value.is_object()) {
        TypeError(fmt::format("expected an object of {} fields, got {}", info->name, value.type_name()));
        return std::nullopt;
    }
    return DecodeFields(*info, value);
}

std::optional<std::int64_t> FieldDecoder::EnumValue(std::type_index type, std::string_view name) {
    auto value = types.FindEnumValue(type, name);
    if (!value) Error(fmt::format("'{}' is not a known name of the field's enumeration", name));
    return value;
}

std::optional<LocalRef> FieldDecoder::DecodeRef(const nlohmann::json& value) {
    // Accepts an object with "ref" as its sole key; value.end() stands for any other shape.
    auto id =
        value.is_object() && value.size() == 1 && value.contains("ref") ? value.find("ref") : value.end();
    if (id == value.end() || !id->is_number_integer()) {
        TypeError(fmt::format("expected {{\"ref\": id}} or null, got {}", value.dump()));
        return std::nullopt;
    }
    if (!ids) {
        Error("references are resolved only inside object-tree files");
        return std::nullopt;
    }
    auto number = id->get<std::int64_t>();
    // The range check comes before the narrowing: 4294967297 would otherwise become id 1.
    auto it = std::in_range<int>(number) ? ids->find(static_cast<int>(number)) : ids->end();
    if (it == ids->end()) {
        Error(fmt::format("no object or component has id {} in this file", id->dump()));
        return std::nullopt;
    }
    return it->second;
}

std::shared_ptr<void> FieldDecoder::DecodeAsset(const nlohmann::json& value, std::type_index kind) {
    auto path =
        value.is_object() && value.size() == 1 && value.contains("asset") ? value.find("asset") : value.end();
    if (path == value.end() || !path->is_string()) {
        TypeError(fmt::format("expected {{\"asset\": \"path\"}} or null, got {}", value.dump()));
        return nullptr;
    }
    if (!assets) {
        Error("asset references cannot be resolved here");
        return nullptr;
    }
    std::shared_ptr<void> asset = assets->Load(kind, path->get<std::string>());
    // Load reports what is wrong with the asset; this line adds which field asked for it.
    if (!asset) Error(fmt::format("asset '{}' could not be loaded", path->get<std::string>()));
    return asset;
}

}  // namespace engine
