/*
 * Finds what changed by comparing a full snapshot of the store with the one kept from the previous
 * line. AfterFrame looks only at the commit count and takes no snapshot while it stands still.
 */
#include "app/CommitReport.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/StoredValues.h"

namespace app {

CommitReport::CommitReport(engine::KeyValueStore& s, std::FILE* o) : store(s), out(o) {
    Print();
}

void CommitReport::AfterFrame() {
    if (store.Commits() != reported) Print();
}

void CommitReport::Print() {
    reported = store.Commits();
    std::vector<engine::KeyValueStore::Entry> now = store.Entries();
    // Points into `last`, which must therefore stay unchanged until the comparison is done.
    std::map<std::string, const engine::KeyValueStore::Value*> before;
    for (const auto& entry : last) before.emplace(entry.key, &entry.value);
    std::vector<engine::KeyValueStore::Entry> set;
    for (const auto& entry : now) {
        auto found = before.find(entry.key);
        if (found == before.end() || *found->second != entry.value) set.push_back(entry);
        // Erasing each key still present leaves the removed ones: from {a:1, b:2} to {a:1, c:3}, c
        // is set and b remains.
        if (found != before.end()) before.erase(found);
    }
    nlohmann::json removed = nlohmann::json::array();
    for (const auto& [key, value] : before) removed.push_back(key);
    nlohmann::json line = {{"commits", reported}, {"set", StoredValuesJson(set)}, {"removed", removed}};
    std::fputs((line.dump() + "\n").c_str(), out);
    std::fflush(out);
    last = std::move(now);
}

}  // namespace app
