#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FieldDecoder;

/// What the field codecs ask of a JSON value, out of line: the codecs are instantiated in every
/// file that declares a component's fields, and only this file's .cpp parses the JSON library.
namespace json_read {

struct IntegerValue {
    bool isUnsigned = false;  // a non-negative integer, in `unsignedValue`
    bool whole = false;       // otherwise whether `signedValue` holds it exactly
    std::uint64_t unsignedValue = 0;
    std::int64_t signedValue = 0;
};

bool IsNull(const nlohmann::json& value);
std::optional<bool> Bool(const nlohmann::json& value);
/// Any number; nothing for other values.
std::optional<double> Number(const nlohmann::json& value);
/// A number as an integer, when it is one (a number with a fraction is not whole).
std::optional<IntegerValue> Integer(const nlohmann::json& value);
/// The text of a string; null for other values.
const std::string* String(const nlohmann::json& value);
/// An array of exactly `count` numbers into `out`; false, with `out` untouched, otherwise.
bool Floats(const nlohmann::json& value, float* out, std::size_t count);
/// The length of an array; nothing for other values.
std::optional<std::size_t> ArraySize(const nlohmann::json& value);
const nlohmann::json& At(const nlohmann::json& array, std::size_t index);
std::string Dump(const nlohmann::json& value);
/// "expected <what>, got <the value's type>" on the decoder's error line.
void ExpectedError(FieldDecoder& decoder, std::string_view expected, const nlohmann::json& value);

}  // namespace json_read

}  // namespace engine
