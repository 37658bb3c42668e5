/*
 * Wraps a prepared statement so that one compile serves many rounds of binding and running. Bind
 * calls record their first failure; Run returns it instead of stepping, then readies the statement
 * for new values.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

void DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

// The null initializer of `statement` runs before the prepare call fills it, and pendingResult
// copies the code last, so the members must stay declared in this order.
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
    : prepareResult(sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                       SQLITE_PREPARE_PERSISTENT, &statement, nullptr)),
      pendingResult(prepareResult) {}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    Record(sqlite3_bind_int64(statement, index, value));
}

void SqliteStatement::Bind(int index, double value) {
    Record(sqlite3_bind_double(statement, index, value));
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // A null data pointer would bind SQL NULL; an empty text must stay an empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive this
    // call.
    Record(sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::Record(int bindResult) {
    if (pendingResult == SQLITE_OK) pendingResult = bindResult;
}

int SqliteStatement::Run(const std::function<void(const SqliteStatement&)>& onRow) {
    int result = pendingResult;
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            if (onRow) onRow(*this);
        }
    }
    if (statement != nullptr) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // A bind failure is forgotten after one run, while a compile failure is restored and returned
    // by each later Run.
    pendingResult = prepareResult;
    return result;
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace engine
