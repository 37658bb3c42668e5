#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// Reads JSON text into a document in one pass, building the values straight from the text: the
/// asset files are large and mostly indentation, which the library's parser reads one character at
/// a time. It takes plain well-formed JSON only; for any other text (malformed, a byte-order mark,
/// "\u" escapes, integers beyond 64 bits, numbers out of a double's range, nesting deeper than 256)
/// it gives nothing and leaves the text to the library's parser, which reads or explains it. What it
/// takes reads exactly as the library reads it: the same values of the same number types, the last
/// of repeated keys.
std::optional<nlohmann::json> ReadJsonInOnePass(std::string_view text);

}  // namespace engine
