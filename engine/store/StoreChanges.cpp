/*
 * Folds store changes into one net state, at most one entry per key plus a flag that the saved
 * entries no longer count. Apply builds that state, Find and Over lay it over what the file holds,
 * and Changes turns it back into changes to write.
 */
#include "engine/store/StoreChanges.h"

#include <utility>

namespace engine {

void HeldChanges::Apply(const StoreChange& change) {
    switch (change.kind) {
        case StoreChange::Kind::Set:
            keys.insert_or_assign(change.key, change.value);
            break;
        case StoreChange::Kind::Delete:
            // Once every key is to go, a key the file holds is gone without saying so again.
            if (clearsAll)
                keys.erase(change.key);
            else
                keys.insert_or_assign(change.key, std::nullopt);
            break;
        case StoreChange::Kind::DeleteAll:
            keys.clear();
            clearsAll = true;
            break;
    }
}

HeldChanges::Found HeldChanges::Find(std::string_view key) const {
    if (auto it = keys.find(key); it != keys.end()) return {true, it->second};
    // After a DeleteAll an unlisted key counts as held with no value, so the caller can tell it
    // from a key the file still decides.
    return {clearsAll, std::nullopt};
}

std::vector<StoreEntry> HeldChanges::Over(const std::vector<StoreEntry>& saved) const {
    std::map<std::string, StoreValue, std::less<>> merged;
    if (!clearsAll)
        for (const auto& entry : saved) merged.emplace(entry.key, entry.value);
    for (const auto& [key, value] : keys) {
        if (value)
            merged.insert_or_assign(key, *value);
        else
            merged.erase(key);
    }
    std::vector<StoreEntry> entries;
    for (auto& [key, value] : merged) entries.push_back({key, std::move(value)});
    return entries;
}

std::vector<StoreChange> HeldChanges::Changes() const {
    std::vector<StoreChange> changes;
    // DeleteAll goes first, or it would wipe the sets after it: Set a, DeleteAll, Set b comes out
    // as DeleteAll, Set b.
    if (clearsAll) changes.push_back({StoreChange::Kind::DeleteAll, {}, {}});
    for (const auto& [key, value] : keys) {
        if (value)
            changes.push_back({StoreChange::Kind::Set, key, *value});
        else
            changes.push_back({StoreChange::Kind::Delete, key, {}});
    }
    return changes;
}

}  // namespace engine
