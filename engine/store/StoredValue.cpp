/*
 * Carries store values to and from SQLite rows, each value beside a number for its type. For
 * writing, QueryOf picks the statement and RunChange binds the parameters that statement has and
 * runs it. For reading, Decode accepts a row only when its type number, storage class and range
 * agree.
 */
#include "engine/store/StoredValue.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/store/SqliteStatement.h"

namespace engine {

namespace {

// The type stored next to each value.
enum class StoredType : std::int64_t { Int = 1, Float = 2, String = 3 };

void BindValue(SqliteStatement& statement, const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        statement.Bind(2, static_cast<std::int64_t>(StoredType::Int));
        statement.Bind(3, static_cast<std::int64_t>(*i));
    } else if (const float* f = std::get_if<float>(&value)) {
        // Exact: every float is a double. SQLite stores a NaN as NULL; Decode reads that back as NaN.
        statement.Bind(2, static_cast<std::int64_t>(StoredType::Float));
        statement.Bind(3, static_cast<double>(*f));
    } else {
        statement.Bind(2, static_cast<std::int64_t>(StoredType::String));
        statement.Bind(3, std::get<std::string>(value));
    }
}

}  // namespace

StoreQuery QueryOf(const StoreChange& change) {
    switch (change.kind) {
        case StoreChange::Kind::Set:
            return StoreQuery::Set;
        case StoreChange::Kind::Delete:
            return StoreQuery::Delete;
        case StoreChange::Kind::DeleteAll:
            break;
    }
    // DeleteAll breaks out of the switch to here, so every path returns a statement.
    return StoreQuery::DeleteAll;
}

int RunChange(SqliteStatement& statement, const StoreChange& change) {
    // The DeleteAll statement has no parameters, and only Set uses ?2 and ?3.
    if (change.kind != StoreChange::Kind::DeleteAll) statement.Bind(1, change.key);
    if (change.kind == StoreChange::Kind::Set) BindValue(statement, change.value);
    return statement.Run();
}

std::optional<StoreValue> Decode(const SqliteStatement& row, int column) {
    // Checked before the value is read, because SQLite's column getters convert: text read as an
    // integer would yield a number instead of a mismatch.
    int storage = row.ColumnType(column + 1);
    switch (static_cast<StoredType>(row.ColumnInt(column))) {
        case StoredType::Int: {
            if (storage != SQLITE_INTEGER) break;
            std::int64_t value = row.ColumnInt(column + 1);
            // An integer column holds 64 bits, so 3000000000 is rejected here rather than wrapped
            // by the cast.
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) break;
            return static_cast<int>(value);
        }
        case StoredType::Float: {
            if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            if (storage != SQLITE_FLOAT) break;
            double value = row.ColumnDouble(column + 1);
            // A finite double beyond float's range cannot be cast with a defined result;
            // infinities pass, since a float can hold them.
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) break;
            return static_cast<float>(value);
        }
        case StoredType::String:
            if (storage != SQLITE_TEXT) break;
            return std::string(row.ColumnText(column + 1));
    }
    // Unknown type numbers and each failed check above end here.
    return std::nullopt;
}

}  // namespace engine
