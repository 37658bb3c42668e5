/*
 * Wraps the JSON library's type tests and conversions so that a value of the wrong type comes back
 * as an empty result instead of a library exception; ExpectedError words the complaint for the
 * decoder.
 */
#include "engine/assets/JsonRead.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldDecoder.h"

namespace engine::json_read {

bool IsNull(const nlohmann::json& value) {
    return value.is_null();
}

std::optional<bool> Bool(const nlohmann::json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<double> Number(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::optional<IntegerValue> Integer(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    IntegerValue out;
    // Tested first because is_number_integer is also true for unsigned values. Here whole stays
    // false, so callers must look at isUnsigned before it.
    if (value.is_number_unsigned()) {
        out.isUnsigned = true;
        out.unsignedValue = value.get<std::uint64_t>();
    } else if (value.is_number_integer()) {
        out.whole = true;
        out.signedValue = value.get<std::int64_t>();
    } else if (double d = value.get<double>(); std::trunc(d) == d && std::abs(d) < 9.0e18) {
        // A double without a fraction counts too: 3.0 gives 3, while 2.5 leaves whole false. The
        // bound lies below 2^63 (about 9.22e18), which keeps the cast in range.
        out.whole = true;
        out.signedValue = static_cast<std::int64_t>(d);
    }
    return out;
}

const std::string* String(const nlohmann::json& value) {
    // Points into value, so it lasts only as long as that string does.
    return value.get_ptr<const std::string*>();
}

bool Floats(const nlohmann::json& value, float* out, std::size_t count) {
    bool ok = value.is_array() && value.size() == count;
    for (std::size_t i = 0; ok && i < count; ++i) ok = value[i].is_number();
    if (!ok) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = value[i].get<float>();
    return true;
}

std::optional<std::size_t> ArraySize(const nlohmann::json& value) {
    if (!value.is_array()) return std::nullopt;
    return value.size();
}

const nlohmann::json& At(const nlohmann::json& array, std::size_t index) {
    // The access is unchecked: index must be below ArraySize(array).
    return array[index];
}

std::string Dump(const nlohmann::json& value) {
    return value.dump();
}

void ExpectedError(FieldDecoder& decoder, std::string_view expected, const nlohmann::json& value) {
    decoder.TypeError(fmt::format("expected {}, got {}", expected, value.type_name()));
}

}  // namespace engine::json_read
