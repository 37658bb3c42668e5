#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/assets/FieldLinks.h"

namespace engine {

class FieldDecoder;

/// Writes a decoded value into an instance of the registered type (`instance` points at that type).
/// Decoding happens once per document; a setter runs once per copy.
using FieldSetter = std::function<void(void* instance, const FieldLinks& links)>;

/// One named field of a component or record type.
struct FieldInfo {
    std::string name;
    /// Checks and converts a document value; errors go to the decoder and give nullopt (the field
    /// keeps its default).
    std::function<std::optional<FieldSetter>(const nlohmann::json& value, FieldDecoder& decoder)> decode;
};

}  // namespace engine
