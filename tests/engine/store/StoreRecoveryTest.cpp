#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

using engine::KeyValueStore;
using store_test::ReadBytes;
using store_test::TempFolder;
using store_test::WriteBytes;

// The generator is seeded with a fixed number, so a given size and seed give the same bytes in
// each run, while different seeds keep the cases apart.
std::string Garbage(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// The bytes of a closed, healthy store holding enough values to span several pages.
const std::string& HealthyStoreBytes() {
    static const std::string bytes = [] {
        TempFolder scratch;
        auto file = scratch / "made.db";
        {
            KeyValueStore store(file);
            for (int i = 0; i < 100; ++i)
                store.SetString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
        }
        return ReadBytes(file);
    }();
    return bytes;
}

// A sound SQLite file whose only table is not the store's, so it has to be refused for what it
// holds and not for being corrupt.
std::string OtherProgramsDatabase() {
    TempFolder scratch;
    auto file = scratch / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings (name TEXT, value TEXT); INSERT INTO settings VALUES ('a', 'b');",
                 nullptr, nullptr, nullptr);
    // Closing comes before reading so that the file is complete and no connection holds it.
    sqlite3_close(db);
    return ReadBytes(file);
}

std::vector<std::string> ErrorLines(const engine::MemoryLogSink& log) {
    std::vector<std::string> lines;
    for (auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
}

// The names in the folder that files were moved aside to, e.g. "store.db.corrupt-20250101-120000".
std::vector<std::string> AsideNames(const TempFolder& folder) {
    // The -wal and -shm companions are skipped so that one move counts once, even when three files
    // were renamed.
    std::vector<std::string> names;
    for (auto& name : folder.Names())
        if (name.starts_with("store.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            names.push_back(name);
    return names;
}

// After a move aside: the store works from defaults, keeps its saves, and says so in one error line.
void ExpectFreshWorkingStore(KeyValueStore& store, const engine::MemoryLogSink& log,
                             const TempFolder& folder) {
    auto errors = ErrorLines(log);
    auto aside = AsideNames(folder);
    ASSERT_EQ(aside.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(store.File().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside[0]), std::string::npos) << errors[0];
    EXPECT_TRUE(store.IsAvailable());
    EXPECT_EQ(store.GetInt("coins", 5), 5);
    EXPECT_TRUE(store.SetInt("coins", 6));
    KeyValueStore reopened(store.File());
    EXPECT_EQ(reopened.GetInt("coins", 5), 6);
}

TEST(StoreRecovery, AFileThatIsNotAReadableStoreIsMovedAsideKeptAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
    };
    const Case cases[] = {
        {"garbage bytes", [] { return Garbage(8192, 1); }},
        {"a text file", [] { return std::string("coins=10\nlevel=3\n"); }},
        {"an image", [] { return "\x89PNG\r\n\x1a\n" + Garbage(3000, 2); }},
        {"a database header over garbage",
         [] { return std::string("SQLite format 3\0", 16) + Garbage(8176, 3); }},
        {"a truncated store",
         [] { return HealthyStoreBytes().substr(0, HealthyStoreBytes().size() * 2 / 5 + 17); }},
        {"a store with a damaged page",
         [] {
             std::string bytes = HealthyStoreBytes();
             std::fill_n(bytes.begin() + 4 * 4096, 64, '\xff');
             return bytes;
         }},
        {"another program's database", OtherProgramsDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        std::string original = c.bytes();
        WriteBytes(file, original);
        engine::MemoryLogSink log;
        KeyValueStore store(file);
        ExpectFreshWorkingStore(store, log, folder);
        auto aside = AsideNames(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(folder / aside[0]) == original) << "moved aside byte for byte";
    }
}

// The number in "started a new store with the N values" of the one error line, or -1.
int CarriedOver(const engine::MemoryLogSink& log) {
    auto errors = ErrorLines(log);
    const std::string words = "started a new store with the ";
    if (errors.size() != 1 || errors[0].find(words) == std::string::npos) return -1;
    return std::stoi(errors[0].substr(errors[0].find(words) + words.size()));
}

TEST(StoreRecovery, WhatCanStillBeReadFromAFileMovedAsideIsCarriedOverIntoTheNewStore) {
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        /// At least this many of the file's 100 values are carried over (and not all of them).
        int carries;
    };
    const Case cases[] = {
        {"a store with a damaged page",
         [] {
             std::string bytes = HealthyStoreBytes();
             std::fill_n(bytes.begin() + 4 * 4096, 64, '\xff');
             return bytes;
         },
         // The values on both sides of the damaged page, read from the first key and from the last.
         51},
        {"a truncated store",
         [] { return HealthyStoreBytes().substr(0, HealthyStoreBytes().size() * 2 / 5 + 17); }, 1},
        {"another program's database", OtherProgramsDatabase, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        WriteBytes(file, c.bytes());
        engine::MemoryLogSink log;
        auto entries = KeyValueStore(file).Entries();
        int carried = CarriedOver(log);
        EXPECT_EQ(carried, static_cast<int>(entries.size()));
        EXPECT_GE(carried, c.carries) << "not all that can be read";
        if (c.carries > 0) {
            EXPECT_LT(carried, 100) << "the damage was not met";
        }
        for (const auto& [key, value] : entries) {
            int i = std::stoi(key.substr(3));
            EXPECT_EQ(value, KeyValueStore::Value(std::string(300, static_cast<char>('a' + i % 26)))) << key;
        }
        EXPECT_EQ(KeyValueStore(file).Entries(), entries) << "carried over for good";
    }
}

TEST(StoreRecovery, TheJournalFilesMoveWithTheDatabaseUnderMatchingNames) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    {
        // Closing this store leaves a complete database with level 1, so the child's 12 is the
        // only change in the journal.
        KeyValueStore store(file);
        ASSERT_TRUE(store.SetInt("level", 1));
    }
    // A store killed mid-run leaves its last saves in -wal and -shm beside the database.
    store_test::InChild([&](std::vector<std::string>&) {
        KeyValueStore store(file);
        store.SetInt("level", 12);
        // SIGKILL runs no destructors, so the store never closes and SQLite gets no chance to fold
        // the journal in and delete it.
        kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-shm"));
    // The journal and the damaged database are copied before the store opens, as the reference for
    // the moved files.
    std::string wal = ReadBytes(file.string() + "-wal");
    std::string database = ReadBytes(file);
    // SQLite's file header is 100 bytes long; overwriting it makes the database unreadable while
    // the journal beside it stays valid.
    database.replace(0, 100, Garbage(100, 4));
    WriteBytes(file, database);

    engine::MemoryLogSink log;
    KeyValueStore store(file);
    auto aside = AsideNames(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(folder / aside[0]) == database);
    EXPECT_TRUE(ReadBytes(folder / (aside[0] + "-wal")) == wal);
    // The -shm file is only an index SQLite rebuilds from the -wal, so opening may have touched it.
    EXPECT_TRUE(std::filesystem::exists(folder / (aside[0] + "-shm")));
    // Neither 12 from the journal nor 1 from the old database may come back. A -wal left at the
    // old path could otherwise be applied to the new file.
    EXPECT_EQ(store.GetInt("level", -1), -1) << "the new store does not pick up the old journal";
    ExpectFreshWorkingStore(store, log, folder);
}

// A run that saves level and coins `levels` times, each its own commit, and is killed: its -wal
// holds every commit (the entries' page written again by each).
void KilledAfterLevels(const std::filesystem::path& file, int levels) {
    store_test::InChild([&](std::vector<std::string>&) {
        KeyValueStore store(file);
        for (int level = 1; level <= levels; ++level) {
            KeyValueStore::Transaction end(store);
            store.SetInt("level", level);
            store.SetInt("coins", 100 * level);
        }
        kill(getpid(), SIGKILL);
    });
}

// Flips bytes inside the page of one frame (1: the first) of the journal of `file`.
void DamageFrame(const std::filesystem::path& file, int frame) {
    std::string wal = ReadBytes(file.string() + "-wal");
    std::size_t at = 32 + static_cast<std::size_t>(frame - 1) * (24 + 4096) + 24 + 200;
    for (std::size_t i = at; i < at + 16; ++i) wal[i] = static_cast<char>(~wal[i]);
    WriteBytes(file.string() + "-wal", wal);
}

TEST(StoreRecovery, ADamagedJournalFrameIsReportedAndMovedAsideAndTheSavesAfterItAreKept) {
    struct Case {
        const char* what;
        int frame;
        /// What the new store holds: the last commit when later frames write the damaged page again.
        std::vector<KeyValueStore::Entry> carried;
    };
    const Case cases[] = {
        {"a frame whose page later frames write again", 4, {{"coins", 500}, {"level", 5}}},
        // The first commit's schema page is never written again: the saves after it are not rebuilt,
        // and SQLite can replay nothing.
        {"the first frame", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        KilledAfterLevels(file, 5);
        DamageFrame(file, c.frame);
        std::string wal = ReadBytes(file.string() + "-wal");
        engine::MemoryLogSink log;
        KeyValueStore store(file);
        auto errors = ErrorLines(log);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(fmt::format("journal is damaged at frame {}", c.frame)), std::string::npos)
            << errors[0];
        EXPECT_EQ(store.Entries(), c.carried);
        auto aside = AsideNames(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(folder / (aside[0] + "-wal")) == wal) << "the journal is kept as it was";
    }
}

// While another process has the store open, SQLite reads the journal by their shared index and
// replays nothing, so a frame that changes under it is no reason to move the file it uses aside.
TEST(StoreRecovery, AJournalInUseByAnotherProcessIsNotTakenForDamage) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        KeyValueStore store(file);
        for (int level = 1; level <= 5; ++level) store.SetInt("level", level);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1 || read(done[0], &byte, 1) != 1) _exit(1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    DamageFrame(file, 4);
    {
        engine::MemoryLogSink log;
        KeyValueStore store(file);
        EXPECT_TRUE(ErrorLines(log).empty());
        EXPECT_EQ(store.GetInt("level"), 5);
        EXPECT_TRUE(AsideNames(folder).empty());
    }
    EXPECT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    waitpid(other, &status, 0);
    for (int end : {ready[0], ready[1], done[0], done[1]}) close(end);
}

TEST(StoreRecovery, AJournalLeftByAKilledRunIsReplayedWithNoLine) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    KilledAfterLevels(file, 5);
    engine::MemoryLogSink log;
    KeyValueStore store(file);
    EXPECT_TRUE(ErrorLines(log).empty());
    EXPECT_EQ(store.Entries(), (std::vector<KeyValueStore::Entry>{{"coins", 500}, {"level", 5}}));
}

TEST(StoreRecovery, SecondDamageInTheSameSecondIsKeptUnderAnotherName) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    // Different seeds make the two files distinguishable, so a lost or duplicated one shows in the
    // final comparison.
    std::vector<std::string> originals = {Garbage(4096, 5), Garbage(4096, 6)};
    for (auto& bytes : originals) {
        WriteBytes(file, bytes);
        // Opening moves the bad file aside, and the store closes at the end of each pass, which
        // frees the path for the next write.
        KeyValueStore store(file);
    }
    auto aside = AsideNames(folder);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept = {ReadBytes(folder / aside[0]), ReadBytes(folder / aside[1])};
    // The order of the aside names need not match the order of writing, so both lists are sorted
    // before they are compared.
    std::sort(kept.begin(), kept.end());
    std::sort(originals.begin(), originals.end());
    EXPECT_TRUE(kept == originals);
}

// Overwrites the database while a store has it open, as a failing disk or another program might.
void DamageInPlace(const std::filesystem::path& file) {
    std::size_t length = ReadBytes(file).size();
    // WriteBytes truncates and refills the same file instead of replacing it, so the store's open
    // descriptor sees the garbage. The new length is never below the old one, nor below 8192
    // bytes.
    WriteBytes(file, Garbage(std::max<std::size_t>(length, 8192), 7));
    // The open connection keeps pages cached while the shared index says nothing changed; clearing
    // the index and the journal makes its next statement read the file again.
    WriteBytes(file.string() + "-shm", std::string(ReadBytes(file.string() + "-shm").size(), '\0'));
    WriteBytes(file.string() + "-wal", "");
}

TEST(StoreRecovery, DamageMetAfterOpeningIsMovedAsideAndASaveIsRepeatedOnTheNewStore) {
    struct Case {
        const char* what;
        std::function<void(KeyValueStore&)> act;
    };
    // A read after the damage gives its default, since the old value is gone; a save must still
    // succeed, because it is repeated on the new store.
    const Case cases[] = {
        {"a read", [](KeyValueStore& store) { EXPECT_EQ(store.GetInt("before", 7), 7); }},
        {"a save",
         [](KeyValueStore& store) {
             EXPECT_TRUE(store.SetInt("after", 5));
             EXPECT_EQ(store.GetInt("after"), 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        KeyValueStore store(file);
        ASSERT_TRUE(store.SetInt("before", 1));
        DamageInPlace(file);
        // The sink starts after the damage, so the single error line expected later belongs to the
        // recovery.
        engine::MemoryLogSink log;
        c.act(store);
        // "before" held 1 in the damaged file. It is not carried over, whether a read or a save
        // met the damage.
        EXPECT_EQ(store.GetInt("before", 7), 7);
        ExpectFreshWorkingStore(store, log, folder);
    }
}

}  // namespace
