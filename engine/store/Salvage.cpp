#include "engine/store/Salvage.h"

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/store/SqliteStatement.h"
#include "engine/store/StoredValue.h"

namespace engine {

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// Reads rows in the order of `sql` until the damage stops it or, from the end back, until a row is
// one the first scan read (`limit`, the last key it read); returns the last key read.
std::optional<std::string> ReadRows(sqlite3* db, const char* sql, const std::optional<std::string>& limit,
                                    std::vector<StoreEntry>& entries) {
    SqliteStatement rows(db, sql);
    std::optional<std::string> last;
    bool done = false;
    rows.Run([&](const SqliteStatement& row) {
        std::string key(row.ColumnText(0));
        if (done || (limit && key <= *limit)) {
            done = true;
            return;
        }
        last = key;
        if (auto value = Decode(row, 1)) entries.push_back({std::move(key), std::move(*value)});
    });
    return last;
}

using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

std::vector<StoreEntry> ReadEntries(sqlite3* db, std::int64_t applicationId) {
    std::int64_t id = 0;
    SqliteStatement idQuery(db, "PRAGMA application_id");
    if (idQuery.Run([&](const SqliteStatement& row) { id = row.ColumnInt(0); }) != SQLITE_DONE ||
        id != applicationId)
        return {};
    std::vector<StoreEntry> entries;
    auto first = ReadRows(db, "SELECT key, type, value FROM entries ORDER BY key", std::nullopt, entries);
    std::vector<StoreEntry> fromTheEnd;
    ReadRows(db, "SELECT key, type, value FROM entries ORDER BY key DESC", first, fromTheEnd);
    entries.insert(entries.end(), std::make_move_iterator(fromTheEnd.rbegin()),
                   std::make_move_iterator(fromTheEnd.rend()));
    return entries;
}

}  // namespace

std::vector<StoreEntry> SalvageEntries(const std::filesystem::path& file, std::int64_t applicationId) {
    sqlite3* raw = nullptr;
    int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabaseHandle db(raw);
    if (opened != SQLITE_OK) return {};
    // Kept exactly as found: no checkpoint of its journal on close.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return ReadEntries(raw, applicationId);
}

std::vector<StoreEntry> SalvageEntries(std::string image, std::int64_t applicationId) {
    sqlite3* raw = nullptr;
    int opened = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabaseHandle db(raw);
    if (opened != SQLITE_OK || image.empty()) return {};
    auto size = static_cast<sqlite3_int64>(image.size());
    if (sqlite3_deserialize(raw, "main", reinterpret_cast<unsigned char*>(image.data()), size, size,
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return {};
    return ReadEntries(raw, applicationId);
}

}  // namespace engine
