/*
 * Turns KEY=VALUE items into typed entries and writes them to the store. StoreSettings runs each
 * item through the parser of its option and hands the collected entries to StoreEntries, which
 * writes them one by one. Both report through the returned text, where empty means success.
 */
#include "app/StoredSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/store/KeyValueStore.h"

namespace app {

namespace {

using Entry = engine::KeyValueStore::Entry;
using Value = engine::KeyValueStore::Value;

template <class Number>
std::optional<Value> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: for an int, "12" passes, while "12x", " 12", "+12", an
    // empty text and a number too large for the type are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // A stored NaN or infinity would poison every figure computed from it.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return std::nullopt;
    return Value(value);
}

std::optional<Value> ParseText(std::string_view text) {
    return Value(std::string(text));
}

// `items` refers to the caller's list, so an Option must not outlive it.
struct Option {
    const std::vector<std::string>& items;
    const char* name;
    const char* kind;
    std::optional<Value> (*parse)(std::string_view);
};

bool Store(engine::KeyValueStore& store, const std::string& key, const Value& value) {
    return std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The type held in the variant picks the setter. Whatever is neither int nor float
            // goes to SetString, so a new type in Value needs a branch of its own here.
            if constexpr (std::is_same_v<V, int>)
                return store.SetInt(key, v);
            else if constexpr (std::is_same_v<V, float>)
                return store.SetFloat(key, v);
            else
                return store.SetString(key, v);
        },
        value);
}

}  // namespace

std::string StoreEntries(engine::KeyValueStore& store, const std::vector<Entry>& entries) {
    // Stops at the first failure; the entries before it stay stored.
    for (const auto& [key, value] : entries)
        if (!Store(store, key, value)) return "the value of " + key + " was not stored";
    return {};
}

std::string StoreSettings(engine::KeyValueStore& store, const std::vector<std::string>& ints,
                          const std::vector<std::string>& floats, const std::vector<std::string>& strings) {
    const Option options[] = {{ints, "--set-int", "whole number", &ParseNumber<int>},
                              {floats, "--set-float", "decimal", &ParseNumber<float>},
                              {strings, "--set-string", "text", &ParseText}};
    // Everything is checked before anything is stored.
    std::vector<Entry> settings;
    for (const Option& option : options)
        for (const std::string& item : option.items) {
            // The first '=' splits the item, so "a=b=c" is key "a" with the text "b=c". An item
            // without '=' or with an empty key, such as "=5", leaves `value` empty and ends in the
            // error below.
            auto equals = item.find('=');
            std::optional<Value> value;
            if (equals != std::string::npos && equals > 0)
                value = option.parse(std::string_view(item).substr(equals + 1));
            if (!value)
                return fmt::format("{} {}: expected KEY=VALUE with a {} value", option.name, item,
                                   option.kind);
            // A repeated key is kept and written again, so the last one is written last, with ints
            // before floats before strings.
            settings.push_back({item.substr(0, equals), std::move(*value)});
        }
    return StoreEntries(store, settings);
}

}  // namespace app
