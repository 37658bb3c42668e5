#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A value of the key-value store: an integer, a float or a string.
using StoreValue = std::variant<int, float, std::string>;

/// One stored value with its key.
struct StoreEntry {
    std::string key;
    StoreValue value;
    bool operator==(const StoreEntry&) const = default;
};

/// One change to the stored entries: a key set to a value, a key deleted, or every key deleted.
struct StoreChange {
    enum class Kind { Set, Delete, DeleteAll };
    Kind kind;
    std::string key;
    StoreValue value;
};

/// Changes made to a store that are not in its file yet, kept in memory: for each key the value it
/// is to hold or its deletion, over what the file holds (or over nothing once every key is to be
/// deleted).
class HeldChanges {
public:
    /// What the changes say about one key: nothing (the file's value stands), or its value (none
    /// when it is deleted).
    struct Found {
        bool held = false;
        std::optional<StoreValue> value;
    };

    void Apply(const StoreChange& change);
    Found Find(std::string_view key) const;
    /// `saved` (the file's entries in key order) with these changes made, in key order.
    std::vector<StoreEntry> Over(const std::vector<StoreEntry>& saved) const;
    /// The changes that bring the file to this state, in the order to make them.
    std::vector<StoreChange> Changes() const;
    bool Empty() const { return keys.empty() && !clearsAll; }
    void Clear() { *this = HeldChanges(); }

private:
    std::map<std::string, std::optional<StoreValue>, std::less<>> keys;
    bool clearsAll = false;
};

}  // namespace engine
