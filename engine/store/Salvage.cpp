#include "engine/store/Salvage.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/store/DatabaseFileBytes.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoredValue.h"

namespace engine {

namespace {

using database_file::BigEndian;
using database_file::kHeaderSize;
using database_file::kPageCountOffset;
using database_file::kPageSizeOffset;
using database_file::kWriteVersionOffset;

// A store holds a few pages; a header that says more is damaged, not a file cut short.
constexpr std::size_t kMostPages = 1 << 16;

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
    // With no journal to replay the file is read as bytes, so that a truncated one can be mended.
    std::error_code noJournal;
    if (std::filesystem::file_size(file.native() + "-wal", noJournal) == 0 || noJournal) {
        std::ifstream in(file, std::ios::binary);
        return SalvageEntries(std::string(std::istreambuf_iterator<char>(in), {}), applicationId);
    }
    sqlite3* raw = nullptr;
    int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabaseHandle db(raw);
    if (opened != SQLITE_OK) return {};
    // Kept exactly as found: no checkpoint of its journal on close.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return ReadEntries(raw, applicationId);
}

std::vector<StoreEntry> SalvageEntries(std::string image, std::int64_t applicationId) {
    if (image.size() < kHeaderSize) return {};
    // Read as a file of no journal; one cut short is made as long as its header says, so that
    // SQLite reads the whole pages it has instead of refusing the file.
    image[kWriteVersionOffset] = 1;
    image[kWriteVersionOffset + 1] = 1;
    std::size_t pageSize = BigEndian(image, kPageSizeOffset, 2);
    if (pageSize == 1) pageSize = 65536;
    std::size_t pages = BigEndian(image, kPageCountOffset, 4);
    if (pageSize >= 512 && pages > 0 && pages <= kMostPages && image.size() < pages * pageSize) {
        // A page cut short would give values cut short: it goes, and the missing pages read as damage.
        image.resize(image.size() / pageSize * pageSize);
        image.resize(pages * pageSize, '\0');
    }
    sqlite3* raw = nullptr;
    int opened = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabaseHandle db(raw);
    if (opened != SQLITE_OK) return {};
    auto size = static_cast<sqlite3_int64>(image.size());
    if (sqlite3_deserialize(raw, "main", reinterpret_cast<unsigned char*>(image.data()), size, size,
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return {};
    return ReadEntries(raw, applicationId);
}

}  // namespace engine
