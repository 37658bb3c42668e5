#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Closes a database connection when its handle goes.
struct DatabaseCloser {
    void operator()(sqlite3* db) const;
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

/// One prepared SQLite statement, kept for reuse; values only ever reach SQL through Bind. Results
/// are SQLite result codes. Used on the thread that owns the connection.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// SQLITE_OK when the statement compiled; otherwise Run returns this code.
    int PrepareResult() const { return prepareResult; }

    /// Parameters are numbered from 1. A failing bind makes the next Run return its code unstepped.
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);

    /// Steps through every row, calling `onRow` for each, then resets and clears the bindings, so the
    /// statement holds no read transaction open between uses. Returns SQLITE_DONE or the failing code.
    int Run(const std::function<void(const SqliteStatement&)>& onRow = {});

    /// Columns of the current row, numbered from 0; valid inside `onRow` only.
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;

private:
    void Record(int bindResult);

    sqlite3_stmt* statement = nullptr;
    int prepareResult;
    int pendingResult;
};

}  // namespace engine
