#pragma once

#include <optional>

#include "engine/store/StoreChanges.h"
#include "engine/store/StoreStatements.h"

namespace engine {

class SqliteStatement;

/// The statement that makes `change`.
StoreQuery QueryOf(const StoreChange& change);
/// Runs `statement` (the one QueryOf names) with the key and value of `change` bound.
int RunChange(SqliteStatement& statement, const StoreChange& change);
/// The value of a row whose type and value are in `column` and the next one; nothing for a row this
/// code would not have written (an edited or damaged file).
std::optional<StoreValue> Decode(const SqliteStatement& row, int column);

}  // namespace engine
