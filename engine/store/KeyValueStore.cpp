#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/MoveAside.h"
#include "engine/store/Salvage.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreStatements.h"
#include "engine/store/StoredValue.h"
#include "engine/store/WalJournal.h"

namespace engine {

namespace {

// Marks the file as ours in the SQLite header ("STKR"), so another program's database is told apart.
constexpr std::int64_t kApplicationId = 0x53544B52;
// How long a statement waits for another process holding the file before it fails; a try to save
// the changes kept in memory does not wait at all.
constexpr int kBusyTimeoutMs = 75;

// A new file gets the table and our id in one transaction.
std::string CreateSchemaSql() {
    // One transaction, so a crash halfway cannot leave the table without the id, which TryOpen
    // would take for another program's database. The `value` column has no declared type on
    // purpose of storage: SQLite then converts nothing, and a float 1.0 stays a float, as Decode
    // requires.
    return fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id = {};"
        "COMMIT;",
        kApplicationId);
}

// What `query` does, as an error line names it.
std::string Action(StoreQuery query, std::string_view key) {
    return fmt::format(fmt::runtime(StatementOf(query).action), key);
}

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsUnreadable(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The file cannot be written now (full disk, size limit, read-only, a lock held elsewhere), but
// may be later.
bool IsUnwritable(int result) {
    switch (result & 0xff) {
        case SQLITE_IOERR:
            return result != SQLITE_IOERR_NOMEM;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

// The name SQLite opens `file` by: read-only and, with no journal to replay (none, or an empty one),
// as a file nobody changes, so that it opens where its -shm file cannot be made (a read-only folder,
// a full disk).
std::string ReadOnlyName(const std::filesystem::path& file) {
    std::error_code noJournal;
    if (std::filesystem::file_size(file.native() + "-wal", noJournal) > 0 && !noJournal) return file.native();
    std::string uri = "file:";
    for (unsigned char c : file.native()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri + "?immutable=1";
}

std::string Describe(sqlite3* db, int result) {
    // The connection's message belongs to the result only if it was the last one it produced.
    const char* message =
        db != nullptr && sqlite3_extended_errcode(db) == result ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    return fmt::format("{} (SQLite code {})", message, result);
}

// Without the checkpoint a close would do, a damaged file and its journal are kept exactly as found.
void KeepJournalOnClose(sqlite3* db, bool keep) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

// Runs a fixed statement that takes no parameters, once.
int RunPragma(sqlite3* db, const char* sql, const std::function<void(const SqliteStatement&)>& onRow = {}) {
    return SqliteStatement(db, sql).Run(onRow);
}

}  // namespace

/// An open database with every statement prepared once and kept.
struct KeyValueStore::Connection {
    explicit Connection(DatabaseHandle handle) : db(std::move(handle)) {
        for (const StoreStatement& row : storeStatements)
            statements.push_back(std::make_unique<SqliteStatement>(db.get(), row.sql));
    }
    SqliteStatement& Statement(Query query) { return *statements[static_cast<std::size_t>(query)]; }

    // Declared first: the statements are finalized before the database closes.
    DatabaseHandle db;
    std::vector<std::unique_ptr<SqliteStatement>> statements;
};

KeyValueStore::KeyValueStore(std::filesystem::path path) : file(std::move(path)) {
    std::string problem;
    switch (TryOpen(problem)) {
        case Outcome::Ready:
            break;
        case Outcome::Unreadable:
            MoveAsideAndReopen(problem);
            break;
        case Outcome::Failed: {
            // What cannot be written may still be read: the player keeps their progress.
            std::string readProblem;
            switch (TryOpen(readProblem, true)) {
                case Outcome::Ready:
                    StartHolding(nullptr, problem);
                    return;
                case Outcome::Unreadable:
                    MoveAsideAndReopen(readProblem);
                    return;
                case Outcome::Failed:
                    Log::Error("store {}: cannot be opened: {}; reading defaults, saves will fail",
                               file.string(), problem);
                    return;
            }
            return;
        }
    }
}

// A store closed inside a frame (the run ends before the frame does) keeps what the frame changed,
// and tries a last time to save what saves could not.
KeyValueStore::~KeyValueStore() {
    frameOpen = false;
    if (groupDepth > 0) return;
    CommitFrame(false);
    if (holding && !held.Empty() && !SaveHeld())
        Log::Error(
            "store {}: this session's changes since saves failed are lost: the file still cannot be "
            "written",
            file.string());
}

KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

KeyValueStore::Outcome KeyValueStore::TryOpen(std::string& problem, bool onlyRead) {
    // SQLite would replay the journal up to a damaged frame and silently drop the saves after it.
    if (auto damage = onlyRead ? std::nullopt : FindWalDamage(file)) {
        problem = fmt::format(
            "its journal is damaged at frame {} of {}, and the {} saves committed after it "
            "would be dropped",
            damage->frame, damage->frames, damage->laterCommits);
        return Outcome::Unreadable;
    }
    sqlite3* raw = nullptr;
    int access =
        onlyRead ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int result = sqlite3_open_v2(onlyRead ? ReadOnlyName(file).c_str() : file.c_str(), &raw,
                                 access | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    DatabaseHandle db(raw);
    auto failed = [&](int code) {
        problem = Describe(raw, code);
        return IsUnreadable(code) ? Outcome::Unreadable : Outcome::Failed;
    };
    if (result != SQLITE_OK) return failed(result);
    // SQLite opens a file it may not write read-only; that is read through the read-only opening,
    // which makes no -shm file the file's own permissions would keep read-only later.
    if (!onlyRead && sqlite3_db_readonly(raw, "main") == 1) {
        problem = "the file is read-only";
        return Outcome::Failed;
    }
    KeepJournalOnClose(raw, true);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // Look before changing anything: the first statement reads the header, so a file that is not a
    // database fails here, and another program's database is left exactly as it was found.
    std::vector<std::string> damage;
    result = RunPragma(raw, "PRAGMA quick_check", [&](const SqliteStatement& row) {
        if (row.ColumnText(0) != "ok") damage.emplace_back(row.ColumnText(0));
    });
    std::int64_t applicationId = 0;
    std::int64_t schemaObjects = 0;
    if (result == SQLITE_DONE) {
        result = RunPragma(raw, "PRAGMA application_id",
                           [&](const SqliteStatement& row) { applicationId = row.ColumnInt(0); });
    }
    if (result == SQLITE_DONE) {
        result = RunPragma(raw, "SELECT count(*) FROM sqlite_schema",
                           [&](const SqliteStatement& row) { schemaObjects = row.ColumnInt(0); });
    }
    if (result != SQLITE_DONE) return failed(result);
    if (!damage.empty()) {
        problem = fmt::format("damaged file ({})", damage.front());
        return Outcome::Unreadable;
    }
    bool fresh = applicationId == 0 && schemaObjects == 0;
    if (applicationId != kApplicationId && !fresh) {
        problem = "another program's database, not a store of this game";
        return Outcome::Unreadable;
    }
    if (onlyRead && fresh) {
        problem = "it holds no saved values";
        return Outcome::Failed;
    }

    std::string journalMode = "wal";
    if (!onlyRead) {
        result = RunPragma(raw, "PRAGMA journal_mode = WAL",
                           [&](const SqliteStatement& row) { journalMode = row.ColumnText(0); });
        if (result == SQLITE_DONE) result = RunPragma(raw, "PRAGMA synchronous = FULL");
        if (result != SQLITE_DONE) return failed(result);
    }
    if (fresh) {
        result = sqlite3_exec(raw, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            problem = Describe(raw, result);
            if (sqlite3_get_autocommit(raw) == 0) sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            return IsUnreadable(result) ? Outcome::Unreadable : Outcome::Failed;
        }
    }

    auto opened = std::make_unique<Connection>(std::move(db));
    for (auto& statement : opened->statements) {
        // Our id with tables that do not fit these statements: an edited file, kept aside like damage.
        if (int code = statement->PrepareResult(); code != SQLITE_OK) {
            problem = Describe(raw, code);
            return IsUnreadable(code) || (code & 0xff) == SQLITE_ERROR ? Outcome::Unreadable
                                                                       : Outcome::Failed;
        }
    }
    KeepJournalOnClose(raw, false);
    if (journalMode != "wal")
        Log::Error("store {}: journal is '{}', not 'wal'; saves may not survive a crash", file.string(),
                   journalMode);
    readOnly = onlyRead;
    connection = std::move(opened);
    return Outcome::Ready;
}

void KeyValueStore::MoveAsideAndReopen(std::string_view problem) {
    // The open group's changes go aside with the file; the new file must not get the rest of them.
    if (groupDepth > 0) FailGroup(fmt::format("the file was moved aside: {}", problem));
    if (frameTransaction) {
        Log::Error(
            "store {}: the changes made earlier in this frame were not saved: the file was moved aside",
            file.string());
        frameTransaction = false;
        changed = false;
    }
    unsaved.clear();
    if (connection) KeepJournalOnClose(connection->db.get(), true);
    connection.reset();
    std::error_code error;
    std::filesystem::path aside = MoveAside(file, error);
    if (aside.empty()) {
        Log::Error("store {}: {}; it cannot be moved aside ({}); reading defaults, saves will fail",
                   file.string(), problem, error.message());
        return;
    }
    std::string reopenProblem;
    if (TryOpen(reopenProblem) == Outcome::Ready) {
        Log::Error(
            "store {}: {}; moved it aside to {} and started a new store with the {} values that could "
            "still be read from it",
            file.string(), problem, aside.string(), CarryOver(Salvage(aside)));
    } else {
        Log::Error("store {}: {}; moved it aside to {}, but a new store cannot be opened: {}", file.string(),
                   problem, aside.string(), reopenProblem);
    }
}

std::vector<KeyValueStore::Entry> KeyValueStore::Salvage(const std::filesystem::path& aside) {
    // Past a damaged journal frame, the last commit when the sound frames rebuild it.
    if (auto damage = FindWalDamage(aside); damage && damage->rebuilt)
        return SalvageEntries(std::move(*damage->rebuilt), kApplicationId);
    return SalvageEntries(aside, kApplicationId);
}

std::size_t KeyValueStore::CarryOver(const std::vector<Entry>& entries) {
    if (entries.empty()) return 0;
    int result = connection->Statement(Query::Begin).Run();
    for (std::size_t i = 0; i < entries.size() && result == SQLITE_DONE; ++i) {
        StoreChange change{StoreChange::Kind::Set, entries[i].key, entries[i].value};
        result = RunChange(connection->Statement(Query::Set), change);
    }
    if (result == SQLITE_DONE) result = connection->Statement(Query::Commit).Run();
    if (result == SQLITE_DONE) {
        ++commits;
        return entries.size();
    }
    if (sqlite3_get_autocommit(connection->db.get()) == 0) connection->Statement(Query::Rollback).Run();
    Log::Error("store {}: the {} values read from the file moved aside cannot be saved in the new one: {}",
               file.string(), entries.size(), Failure(Query::Commit, {}, result));
    return 0;
}

template <class Use>
bool KeyValueStore::Run(Query query, std::string_view key, Use use, const StoreChange* change) {
    auto action = [&] { return Action(query, key); };
    bool writes = StatementOf(query).writes;
    bool grouped = writes && groupDepth > 0;
    // A lost group keeps nothing: the changes after its failure are not made at all.
    if (grouped && groupProblem) return false;
    if (!connection) {
        if (writes) Log::Error("store {}: {} failed: the store is unavailable", file.string(), action());
        return false;
    }
    // Begins the frame's transaction where the change needs it; false after the failure is handled.
    auto join = [&] {
        if (!writes) return true;
        int begun = JoinFrame();
        if (begun == SQLITE_DONE) return true;
        std::string failure = fmt::format("{} failed: {}", action(), Failure(Query::Begin, {}, begun));
        if (change && IsUnwritable(begun)) return StartHolding(change, failure);
        Log::Error("store {}: {}", file.string(), failure);
        return false;
    };
    if (!join()) return false;
    int result = use(connection->Statement(query));
    if (IsUnreadable(result)) {
        // Damage met after opening: keep the file, continue on a new one, and repeat the request there
        // so that a save is not lost; inside a group the request would land there without the rest of
        // its group, so the group fails instead.
        MoveAsideAndReopen(Failure(query, key, result));
        if (!connection || groupDepth > 0) return false;
        if (!join()) return false;
        result = use(connection->Statement(query));
    }
    if (result == SQLITE_DONE) {
        if (writes) CountChange();
        if (change && sqlite3_get_autocommit(connection->db.get()) == 0) unsaved.push_back(*change);
        return true;
    }
    if (change && IsUnwritable(result)) return StartHolding(change, Failure(query, key, result));
    // Inside a group a failed change loses the group, and so does any failure after which SQLite has
    // undone the transaction by itself (some I/O and memory failures do): what follows would
    // otherwise be saved piecemeal.
    bool undone = sqlite3_get_autocommit(connection->db.get()) != 0;
    std::string failure = Failure(query, key, result);
    NoteFrameUndone();
    if (grouped || (groupDepth > 0 && !groupProblem && undone)) return FailGroup(std::move(failure));
    Log::Error("store {}: {}", file.string(), failure);
    return false;
}

int KeyValueStore::JoinFrame() {
    if (!frameOpen || frameTransaction || groupDepth > 0) return SQLITE_DONE;
    int result = connection->Statement(Query::Begin).Run();
    if (result != SQLITE_DONE) return result;
    frameTransaction = true;
    changed = false;
    unsaved.clear();
    return SQLITE_DONE;
}

bool KeyValueStore::StartHolding(const StoreChange* change, std::string_view failure) {
    if (groupDepth > 0 && !groupHeld) {
        // The open group goes on in memory; its failure puts back what came before it.
        heldBeforeGroup = held;
        for (std::size_t i = 0; i < unsavedBeforeGroup && i < unsaved.size(); ++i)
            heldBeforeGroup.Apply(unsaved[i]);
        groupHeld = true;
    }
    for (const StoreChange& made : unsaved) held.Apply(made);
    if (change) held.Apply(*change);
    unsaved.clear();
    frameTransaction = false;
    changed = false;
    if (connection && sqlite3_get_autocommit(connection->db.get()) == 0)
        connection->Statement(Query::Rollback).Run();
    if (!holding)
        Log::Error(
            "store {}: saves fail: {}; the saved values stay readable, and this session's changes are "
            "kept in memory and saved once the file can be written again",
            file.string(), failure);
    holding = true;
    framesHeld = 0;
    return false;
}

bool KeyValueStore::SaveHeld() {
    if (!holding || groupDepth > 0 || frameTransaction) return false;
    if (!connection || readOnly) {
        // Closed first: SQLite would hand a new connection the read-only handle of the old one.
        connection.reset();
        std::string problem;
        bool writable = TryOpen(problem) == Outcome::Ready;
        if (!connection) TryOpen(problem, true);
        if (!writable) return false;
    }
    sqlite3* db = connection->db.get();
    std::vector<StoreChange> changes = held.Changes();
    sqlite3_busy_timeout(db, 0);
    int result = connection->Statement(Query::Begin).Run();
    for (std::size_t i = 0; i < changes.size() && result == SQLITE_DONE; ++i)
        result = RunChange(connection->Statement(QueryOf(changes[i])), changes[i]);
    if (result == SQLITE_DONE) result = connection->Statement(Query::Commit).Run();
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (result != SQLITE_DONE) {
        if (sqlite3_get_autocommit(db) == 0) connection->Statement(Query::Rollback).Run();
        // Damage: the file goes aside and the changes are saved on the new one at the next try.
        if (IsUnreadable(result)) MoveAsideAndReopen(Failure(Query::Commit, {}, result));
        return false;
    }
    if (!changes.empty()) ++commits;
    holding = false;
    held.Clear();
    Log::Info("store {}: the file can be written again; saved the {} changes kept since saves failed",
              file.string(), changes.size());
    return true;
}

void KeyValueStore::CountChange() {
    if (sqlite3_changes(connection->db.get()) == 0) return;
    if (sqlite3_get_autocommit(connection->db.get()) != 0)
        ++commits;
    else
        changed = true;
}

void KeyValueStore::NoteFrameUndone() {
    if (!frameTransaction || !connection || sqlite3_get_autocommit(connection->db.get()) == 0) return;
    frameTransaction = false;
    changed = false;
    Log::Error(
        "store {}: the changes made earlier in this frame were not saved: SQLite undid them after "
        "the failure",
        file.string());
}

void KeyValueStore::BeginFrame() {
    frameOpen = true;
}

void KeyValueStore::EndFrame(bool abandon) {
    if (!frameOpen) return;
    frameOpen = false;
    // A group still open commits the frame at its own end.
    if (groupDepth > 0) return;
    CommitFrame(abandon);
    if (holding && ++framesHeld % RetryFrames == 0) SaveHeld();
}

void KeyValueStore::CommitFrame(bool abandon) {
    if (!frameTransaction || !connection) return;
    frameTransaction = false;
    bool hadChanges = std::exchange(changed, false);
    std::string problem = "an exception left it";
    if (!abandon) {
        int result = connection->Statement(Query::Commit).Run();
        if (result == SQLITE_DONE) {
            if (hadChanges) ++commits;
            unsaved.clear();
            return;
        }
        problem = Failure(Query::Commit, {}, result);
        if (IsUnwritable(result)) {
            StartHolding(nullptr, problem);
            return;
        }
    }
    unsaved.clear();
    if (sqlite3_get_autocommit(connection->db.get()) == 0) {
        if (int result = connection->Statement(Query::Rollback).Run(); result != SQLITE_DONE)
            Log::Error("store {}: {}", file.string(), Failure(Query::Rollback, {}, result));
    }
    if (hadChanges)
        Log::Error("store {}: the changes of a frame were not saved, none of them: {}", file.string(),
                   problem);
}

std::string KeyValueStore::Failure(Query query, std::string_view key, int result) const {
    return fmt::format("{} failed: {}", Action(query, key),
                       Describe(connection ? connection->db.get() : nullptr, result));
}

bool KeyValueStore::FailGroup(std::string problem) {
    if (!groupProblem) groupProblem = std::move(problem);
    return false;
}

void KeyValueStore::BeginGroup() {
    if (groupDepth > 0) {
        ++groupDepth;
        return;
    }
    groupProblem.reset();
    groupHeld = false;
    groupInFrame = frameOpen || frameTransaction;
    // While saves fail the group lives in memory.
    auto hold = [&] {
        heldBeforeGroup = held;
        groupHeld = true;
        ++groupDepth;
    };
    if (holding) return hold();
    if (!connection) {
        ++groupDepth;
        FailGroup("the store is unavailable");
        return;
    }
    if (groupInFrame) {
        if (int begun = JoinFrame(); begun != SQLITE_DONE) {
            if (IsUnwritable(begun)) {
                StartHolding(nullptr, Failure(Query::Begin, {}, begun));
                return hold();
            }
            ++groupDepth;
            FailGroup(Failure(Query::Begin, {}, begun));
            return;
        }
    }
    ++groupDepth;
    changedBeforeGroup = changed;
    unsavedBeforeGroup = groupInFrame ? unsaved.size() : 0;
    if (!groupInFrame) unsaved.clear();
    Query begin = groupInFrame ? Query::Savepoint : Query::Begin;
    int result = connection->Statement(begin).Run();
    if (result != SQLITE_DONE && IsUnwritable(result) && !groupInFrame) {
        --groupDepth;
        StartHolding(nullptr, Failure(begin, {}, result));
        return hold();
    }
    if (result != SQLITE_DONE) FailGroup(Failure(begin, {}, result));
    if (!groupInFrame) changed = false;
}

void KeyValueStore::EndGroup(bool unwinding) {
    if (unwinding) FailGroup("an exception left it");
    if (--groupDepth > 0) return;
    if (groupHeld) {
        groupHeld = false;
        if (groupProblem) {
            held = std::move(heldBeforeGroup);
            Log::Error("store {}: a group of changes was not saved, none of it: {}", file.string(),
                       *groupProblem);
            groupProblem.reset();
        }
        heldBeforeGroup.Clear();
        if (!frameOpen) SaveHeld();
        return;
    }
    Query end = groupInFrame ? Query::Release : Query::Commit;
    if (!groupProblem) {
        int result = connection->Statement(end).Run();
        if (result == SQLITE_DONE) {
            if (!groupInFrame && std::exchange(changed, false)) ++commits;
            if (!groupInFrame) unsaved.clear();
            // A frame that ended while this group was open commits now.
            if (groupInFrame && !frameOpen) CommitFrame(false);
            return;
        }
        if (IsUnwritable(result)) {
            StartHolding(nullptr, Failure(end, {}, result));
            return;
        }
        FailGroup(Failure(end, {}, result));
        NoteFrameUndone();
    }
    if (connection && sqlite3_get_autocommit(connection->db.get()) == 0) {
        // Inside the frame's transaction only the group's own changes are undone.
        bool ownsSavepoint = groupInFrame && frameTransaction;
        for (Query undo : ownsSavepoint ? std::vector{Query::RollbackToSavepoint, Query::Release}
                                        : std::vector{Query::Rollback}) {
            if (int result = connection->Statement(undo).Run(); result != SQLITE_DONE)
                Log::Error("store {}: {}", file.string(), Failure(undo, {}, result));
        }
        unsaved.resize(ownsSavepoint ? std::min(unsavedBeforeGroup, unsaved.size()) : 0);
    }
    changed = groupInFrame && frameTransaction && changedBeforeGroup;
    Log::Error("store {}: a group of changes was not saved, none of it: {}", file.string(), *groupProblem);
    groupProblem.reset();
    if (groupInFrame && !frameOpen) CommitFrame(false);
}

KeyValueStore::Transaction::Transaction(KeyValueStore& s)
    : store(s), exceptionsAtStart(std::uncaught_exceptions()) {
    store.BeginGroup();
}

KeyValueStore::Transaction::~Transaction() {
    store.EndGroup(std::uncaught_exceptions() > exceptionsAtStart);
}

void KeyValueStore::ReportUndecodable(std::string_view key) const {
    Log::Error("store {}: key {:?} holds a value of no known type; it reads as the default", file.string(),
               key);
}

std::optional<KeyValueStore::Value> KeyValueStore::Read(std::string_view key) {
    if (auto found = held.Find(key); found.held) return found.value;
    std::optional<Value> value;
    bool found = false;
    Run(Query::Get, key, [&](SqliteStatement& statement) {
        found = false;
        value.reset();
        statement.Bind(1, key);
        return statement.Run([&](const SqliteStatement& row) {
            found = true;
            value = Decode(row, 0);
        });
    });
    if (found && !value) ReportUndecodable(key);
    return value;
}

// `T` is the stored type and `D` the default as passed, so a string_view default is copied only
// when it is used. Nothing is converted: after SetInt(key, 3), GetFloat(key, 1.5f) returns 1.5,
// without an error line.
template <class T, class D>
T KeyValueStore::Get(std::string_view key, D defaultValue) {
    std::optional<Value> value = Read(key);
    if (value) {
        if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
    }
    return T(defaultValue);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) {
    if (auto kept = held.Find(key); kept.held) return kept.value.has_value();
    bool found = false;
    Run(Query::Has, key, [&](SqliteStatement& statement) {
        found = false;
        statement.Bind(1, key);
        return statement.Run([&](const SqliteStatement&) { found = true; });
    });
    return found;
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() {
    std::vector<Entry> entries;
    std::vector<std::string> undecodable;
    bool listed = Run(Query::Entries, {}, [&](SqliteStatement& statement) {
        entries.clear();
        undecodable.clear();
        return statement.Run([&](const SqliteStatement& row) {
            std::string key(row.ColumnText(0));
            if (auto value = Decode(row, 1))
                entries.push_back({std::move(key), std::move(*value)});
            else
                undecodable.push_back(std::move(key));
        });
    });
    if (!listed) entries.clear();
    for (const auto& key : undecodable) ReportUndecodable(key);
    return held.Over(entries);
}

bool KeyValueStore::Change(const StoreChange& change) {
    if (holding) {
        if (groupDepth > 0 && groupProblem) return false;
        held.Apply(change);
        // Outside a frame and a group a change is saved at once, so it tries to now.
        return groupDepth == 0 && !frameOpen && SaveHeld();
    }
    return Run(
        QueryOf(change), change.key, [&](SqliteStatement& statement) { return RunChange(statement, change); },
        &change);
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return Change({StoreChange::Kind::Set, std::string(key), value});
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return Change({StoreChange::Kind::Set, std::string(key), value});
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Change({StoreChange::Kind::Set, std::string(key), std::string(value)});
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    return Change({StoreChange::Kind::Delete, std::string(key), {}});
}

bool KeyValueStore::DeleteAll() {
    return Change({StoreChange::Kind::DeleteAll, {}, {}});
}

}  // namespace engine
