#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/StoreChanges.h"

namespace engine {

enum class StoreQuery;

/// The game's saved values: integers, floats and strings by key, in one SQLite file.
///
/// Values are typed: a key holds one type at a time, and reading it as another type gives the
/// default. Changes are committed (WAL journal, synchronous=FULL) so that a committed change
/// survives a process kill or a power loss:
///  - inside a frame (BeginFrame to EndFrame, which the world's frame opens on the installed store)
///    every change joins the frame's one transaction, begun by its first change and committed by
///    EndFrame: one sync a frame that changes anything, none for one that does not, and a kill loses
///    the current frame's changes only, all of them;
///  - outside a frame (start-up, tools, tests without a world) every setter and delete is its own
///    committed transaction, so once it returns true the change is on disk.
/// Changes that belong together go in one Transaction and land all or nothing, in a frame or not.
/// Every read goes to the database and sees every change made through this store at once, the
/// frame's uncommitted ones too; nothing is cached, so another connection's committed change is
/// seen at once, and this frame's changes reach other connections when it ends.
///
/// A file that is not a readable store (garbage, truncated, damaged, another program's database)
/// is moved aside with its -wal and -shm files, kept, never deleted; the new store starts with
/// what can still be read from it (nothing of another program's), and one error line names both
/// paths and how many values were carried over. A -wal journal with a damaged frame that SQLite
/// would silently stop replaying at, losing the saves committed after it, counts as damage too;
/// its last commit is carried over when the journal's sound frames rebuild it. This happens on
/// open or on the first statement that meets the damage.
///
/// A file that can be read but not written (read-only file or folder, full disk, file size limit,
/// another process holding its lock) still gives its saved values: one error line says saves fail,
/// and from then on changes are kept in memory over the file's values (reads see them) and saved,
/// all in one transaction, at a later frame's end (every RetryFrames frames) or, outside a frame,
/// at the next change once the file can be written; the store closing tries a last time and says
/// what could not be saved. A held lock costs one short wait, never one per change. A file that
/// cannot be read at all (missing folder) writes an error line: getters then return their default
/// and every setter writes an error line. Nothing throws.
///
/// Main thread only: one instance per file, used from the thread that made it.
class KeyValueStore {
public:
    using Value = StoreValue;
    using Entry = StoreEntry;

    static constexpr const char* DefaultFileName = "store.db";
    /// While saves fail, frames between two tries to save the changes kept in memory.
    static constexpr int RetryFrames = 60;

    class Transaction;

    /// Opens (or creates) the store file; the folder must exist (see PrepareDataDirectory).
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;

    const std::filesystem::path& File() const { return file; }
    /// False when the file could not be opened: reads give defaults and writes fail until reopened.
    bool IsAvailable() const { return connection != nullptr; }
    /// True while saves fail and changes are kept in memory until the file can be written again.
    bool IsHoldingChanges() const { return holding; }

    /// Getters are not const: a read that meets a damaged file moves it aside.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    bool HasKey(std::string_view key);
    /// Every stored value in key order (the `sim --state` dump).
    std::vector<Entry> Entries();

    /// Each returns true once the change is committed (inside a frame or a Transaction: once it is
    /// part of it), false when it is not: after an error line, inside a group after the group's
    /// failure, or while saves fail (the change is then kept in memory and saved later).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    /// Opens a frame (nothing when one is open); its first change begins its transaction.
    void BeginFrame();
    /// Commits the frame's changes in one transaction; with `abandon` (an exception left the frame)
    /// drops them instead. A failure writes one error line and saves none of the frame's changes.
    /// Nothing when no frame is open.
    void EndFrame(bool abandon = false);
    /// Transactions committed with at least one change since the store was made: the syncs that
    /// saves cost.
    int Commits() const { return commits; }

private:
    struct Connection;
    using Query = StoreQuery;
    enum class Outcome { Ready, Unreadable, Failed };
    friend class Transaction;

    template <class T, class D>
    T Get(std::string_view key, D defaultValue);
    std::optional<Value> Read(std::string_view key);
    /// Makes `change` in the file, or keeps it in memory while saves fail.
    bool Change(const StoreChange& change);
    template <class Use>
    bool Run(Query query, std::string_view key, Use use, const StoreChange* change = nullptr);
    /// Opens the file for reading and writing, or only for reading; sets `connection` when ready.
    Outcome TryOpen(std::string& problem, bool readOnly = false);
    /// After a failure that says the file cannot be written now: undoes the open SQLite transaction
    /// and keeps its changes, and `change`, in memory, with one error line. Returns false.
    bool StartHolding(const StoreChange* change, std::string_view failure);
    /// Saves the changes kept in memory in one transaction when the file can be written; true then.
    bool SaveHeld();
    void MoveAsideAndReopen(std::string_view problem);
    /// What can be read from a file moved aside: past a damaged journal frame, its last commit when
    /// the journal's sound frames rebuild it.
    static std::vector<Entry> Salvage(const std::filesystem::path& aside);
    /// Saves what could be read from a file moved aside into the new one, in one transaction; how
    /// many values it saved.
    std::size_t CarryOver(const std::vector<Entry>& entries);
    void ReportUndecodable(std::string_view key) const;
    /// "<what the query does> failed: <SQLite's message>".
    std::string Failure(Query query, std::string_view key, int result) const;
    void BeginGroup();
    void EndGroup(bool unwinding);
    /// Keeps the first reason the open group cannot be saved; returns false for the caller to pass on.
    bool FailGroup(std::string problem);
    /// Begins the frame's transaction where a change needs it: SQLITE_DONE or the failing code.
    int JoinFrame();
    /// Commits the transaction of a frame that has ended once no group of it is open.
    void CommitFrame(bool abandon);
    /// After a failure: when SQLite has undone the frame's transaction, says so once.
    void NoteFrameUndone();
    /// Counts a change a statement made, as committed at once outside a transaction.
    void CountChange();

    std::filesystem::path file;
    std::unique_ptr<Connection> connection;
    /// Nested Transactions alive; the outermost one begins and ends the SQLite transaction.
    int groupDepth = 0;
    /// Why the open group is to be rolled back at its end; its changes after this one are refused.
    std::optional<std::string> groupProblem;
    /// The open group is a savepoint of the frame's transaction.
    bool groupInFrame = false;
    bool frameOpen = false;
    /// The frame's SQLite transaction has begun (it may outlive the frame while a group of it is open).
    bool frameTransaction = false;
    /// The open transaction holds a change; and did before the open group's savepoint.
    bool changed = false;
    bool changedBeforeGroup = false;
    int commits = 0;
    /// The changes of the open SQLite transaction, in order, and how many came before the open group.
    std::vector<StoreChange> unsaved;
    std::size_t unsavedBeforeGroup = 0;
    /// The connection only reads (the file cannot be written).
    bool readOnly = false;
    /// Saves fail: changes go to `held` until it is saved.
    bool holding = false;
    HeldChanges held;
    /// The open group lives in `held`; what `held` was at its start, for its failure.
    bool groupHeld = false;
    HeldChanges heldBeforeGroup;
    int framesHeld = 0;
};

/// Groups every setter and delete made on `store` while it lives into one SQLite transaction, so
/// that they land all or nothing: a kill or a power loss before its end keeps none of them. Reads
/// see the group's changes at once; other connections see them once it ends.
///
/// A Transaction made while another is alive joins it; the outermost one commits at its end, or,
/// inside a frame, hands its changes to the frame's commit. When a
/// change of the group fails, the store is moved aside, the commit fails, or an exception leaves any
/// Transaction of the group, nothing of the group is saved: one error line names the first failure,
/// and the group's changes after that failure return false and change nothing. A failed read inside
/// a group loses the group too when SQLite has undone the transaction because of it. A failure
/// that says the file cannot be written now (see the class) loses nothing: the group is kept whole
/// in memory and saved later, and an exception that leaves it then drops it from memory.
///
/// Main thread only; lives in one scope, inside the life of its store.
class KeyValueStore::Transaction {
public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    KeyValueStore& store;
    int exceptionsAtStart;
};

}  // namespace engine
