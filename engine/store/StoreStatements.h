#pragma once

#include <array>
#include <cstddef>

namespace engine {

/// The statements the key-value store prepares once per open file and keeps.
enum class StoreQuery {
    Get,
    Has,
    Set,
    Delete,
    DeleteAll,
    Entries,
    Begin,
    Commit,
    Rollback,
    Savepoint,
    Release,
    RollbackToSavepoint
};

/// One statement: its SQL, what it does as an error line names it ("{:?}" stands for the key), and
/// whether it changes entries (inside a group, a failed change loses the group).
struct StoreStatement {
    StoreQuery query;
    const char* sql;
    const char* action;
    bool writes;
};

/// One row per StoreQuery, in its order.
inline constexpr std::array<StoreStatement, 12> storeStatements{{
    {StoreQuery::Get, "SELECT type, value FROM entries WHERE key = ?1", "reading key {:?}", false},
    {StoreQuery::Has, "SELECT 1 FROM entries WHERE key = ?1", "reading key {:?}", false},
    {StoreQuery::Set,
     "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3)"
     " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
     "saving key {:?}", true},
    {StoreQuery::Delete, "DELETE FROM entries WHERE key = ?1", "deleting key {:?}", true},
    {StoreQuery::DeleteAll, "DELETE FROM entries", "deleting all keys", true},
    {StoreQuery::Entries, "SELECT key, type, value FROM entries ORDER BY key", "listing keys", false},
    // A group takes the write lock at its start, so that none of its changes can meet a busy file.
    {StoreQuery::Begin, "BEGIN IMMEDIATE", "beginning a group", false},
    {StoreQuery::Commit, "COMMIT", "committing a group", false},
    {StoreQuery::Rollback, "ROLLBACK", "rolling a group back", false},
    // A group made inside a frame is a savepoint of the frame's transaction: it still lands all or
    // nothing, and its failure leaves the frame's other changes in place.
    {StoreQuery::Savepoint, "SAVEPOINT frame_group", "beginning a group", false},
    {StoreQuery::Release, "RELEASE frame_group", "ending a group", false},
    {StoreQuery::RollbackToSavepoint, "ROLLBACK TO frame_group", "rolling a group back", false},
}};

constexpr const StoreStatement& StatementOf(StoreQuery query) {
    return storeStatements[static_cast<std::size_t>(query)];
}

constexpr bool StoreStatementsInOrder() {
    for (std::size_t i = 0; i < storeStatements.size(); ++i)
        if (static_cast<std::size_t>(storeStatements[i].query) != i) return false;
    return true;
}
static_assert(StoreStatementsInOrder(), "storeStatements holds one row per StoreQuery, in its order");

}  // namespace engine
