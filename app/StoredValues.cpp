/*
 * Converts store entries to a JSON object and back. The type of a number read back follows how the
 * JSON holds it, not its size: 3 becomes an int, 3.0 a float. One unusable member fails the whole
 * read, so the caller never gets a partial list.
 */
#include "app/StoredValues.h"

#include <cstdint>
#include <limits>
#include <variant>

namespace app {

namespace {

// The value when it is a whole number in the range of the store's integers.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min(),
                           highest = std::numeric_limits<int>::max();
    // Unsigned comes first because is_number_integer is true for it as well. Read as a signed
    // 64-bit number, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= std::uint64_t(highest)) return value.get<int>();
    } else if (value.is_number_integer()) {
        if (value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest)
            return value.get<int>();
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json StoredValuesJson(const std::vector<engine::KeyValueStore::Entry>& entries) {
    nlohmann::json values = nlohmann::json::object();
    // If a key comes twice, the later entry replaces the earlier one.
    for (const auto& entry : entries)
        std::visit([&](const auto& value) { values[entry.key] = value; }, entry.value);
    return values;
}

std::optional<std::vector<engine::KeyValueStore::Entry>> ReadStoredValues(const nlohmann::json& values,
                                                                          std::string& problem) {
    if (!values.is_object()) {
        problem = "the stored values are not an object of keys";
        return std::nullopt;
    }
    std::vector<engine::KeyValueStore::Entry> entries;
    for (const auto& [key, value] : values.items()) {
        // A whole number out of range, such as 3000000000 with a 32-bit int, is not a float
        // either, so it ends in the error branch.
        if (std::optional<int> number = WholeNumber(value))
            entries.push_back({key, *number});
        else if (value.is_number_float())
            entries.push_back({key, value.get<float>()});
        else if (value.is_string())
            entries.push_back({key, value.get<std::string>()});
        else {
            problem = "the stored value of " + key + " is not a whole number, a decimal or a text";
            return std::nullopt;
        }
    }
    return entries;
}

}  // namespace app
