#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The game's saved values: integers, floats and strings by key, in one SQLite file.
///
/// Values are typed: a key holds one type at a time, and reading it as another type gives the
/// default. Every setter and delete is its own committed transaction (WAL journal, synchronous=FULL),
/// so once it returns true the change survives a process kill or a power loss. Every read goes to
/// the database; nothing is cached, so another connection's committed change is seen at once.
///
/// A file that is not a readable store (garbage, truncated, damaged, another program's database)
/// is moved aside with its -wal and -shm files, kept, never deleted; one error line names both
/// paths and the store starts empty. This happens on open or on the first statement that meets the
/// damage. Any other failure (missing or read-only folder, disk full) writes an error line: getters
/// then return their default and setters return false. Nothing throws.
///
/// Main thread only: one instance per file, used from the thread that made it.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };

    static constexpr const char* DefaultFileName = "store.db";

    /// Opens (or creates) the store file; the folder must exist (see PrepareDataDirectory).
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;

    const std::filesystem::path& File() const { return file; }
    /// False when the file could not be opened: reads give defaults and writes fail until reopened.
    bool IsAvailable() const { return connection != nullptr; }

    /// Getters are not const: a read that meets a damaged file moves it aside.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    bool HasKey(std::string_view key);
    /// Every stored value in key order (the `sim --state` dump).
    std::vector<Entry> Entries();

    /// Each returns true once the change is committed, false (after an error line) when it is not.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

private:
    struct Connection;
    enum class Query;
    enum class Outcome { Ready, Unreadable, Failed };

    template <class T, class D>
    T Get(std::string_view key, D defaultValue);
    std::optional<Value> Read(std::string_view key);
    bool Write(std::string_view key, const Value& value);
    template <class Use>
    bool Run(Query query, std::string_view key, Use use);
    Outcome TryOpen(std::string& problem);
    void MoveAsideAndReopen(std::string_view problem);
    void ReportUndecodable(std::string_view key) const;

    std::filesystem::path file;
    std::unique_ptr<Connection> connection;
};

}  // namespace engine
