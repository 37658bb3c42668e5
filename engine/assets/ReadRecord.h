#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <typeindex>

namespace engine {

class AssetDatabase;
class Reflection;

/// Reads a JSON object into `record` by field names, with the fields registered for its type
/// (RegisterRecord or Register). Unknown fields and values of the wrong type give an error line each,
/// naming `source` and the field, and leave that field at its value; the rest is read. Asset
/// references load through `assets` when given. True when nothing was wrong.
bool ReadRecordOf(const Reflection& types, std::type_index type, void* record, const nlohmann::json& document,
                  std::string_view source, AssetDatabase* assets = nullptr);

template <class T>
bool ReadRecord(const Reflection& types, const nlohmann::json& document, T& record,
                std::string_view source = "record", AssetDatabase* assets = nullptr) {
    return ReadRecordOf(types, typeid(T), &record, document, source, assets);
}

}  // namespace engine
