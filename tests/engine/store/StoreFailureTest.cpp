/*
 * Puts the store in front of files it cannot open, write or lock, and checks two different
 * outcomes. A file that cannot be opened leaves the store unavailable, which ExpectUnavailable
 * checks: reads give defaults and writes fail. A file that opens but cannot be written for now
 * (read-only, locked, disk full) makes the store hold the changes in memory, read them back and
 * save them once writing works. Cases that need another user or a resource limit run through
 * InChild and collect failures as text, because a gtest failure recorded in a forked child does
 * not reach the parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FailedPurchase.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

using engine::KeyValueStore;
using store_test::TempFolder;

// Level and text must match on the same line: a line of another level with the same words does not
// count, nor does an error about something else.
bool HasErrorWith(const engine::MemoryLogSink& log, const std::string& text) {
    for (auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
}

// Every read gives its default and every write reports failure, with an error line per write.
void ExpectUnavailable(KeyValueStore& store, engine::MemoryLogSink& log, std::vector<std::string>& failures) {
    // Collects instead of asserting because this helper runs in the test process as well as in
    // forked children, where the list is the only way back.
    auto check = [&](bool ok, const char* what) {
        if (!ok) failures.push_back(what);
    };
    check(!store.IsAvailable(), "reported available");
    check(store.GetInt("coins", 5) == 5, "GetInt did not give the default");
    check(store.GetFloat("coins", 0.5f) == 0.5f, "GetFloat did not give the default");
    check(store.GetString("coins", "d") == "d", "GetString did not give the default");
    check(!store.HasKey("coins"), "HasKey said yes");
    check(store.Entries().empty(), "Entries not empty");
    // Drops what the opening and the reads have logged, so that the count below covers just the
    // writes that follow.
    log.Clear();
    check(!store.SetInt("coins", 1), "SetInt reported success");
    check(!store.SetString("name", "x"), "SetString reported success");
    check(!store.DeleteKey("coins"), "DeleteKey reported success");
    check(!store.DeleteAll(), "DeleteAll reported success");
    // One line for each of the four writes above; adding or removing a write there changes this
    // number.
    check(log.Lines().size() == 4 && HasErrorWith(log, "saving key \"coins\"") &&
              HasErrorWith(log, store.File().string()),
          "a failed write did not give its error line naming the file and key");
}

// Joins the failures as InChild does, one per line, so an empty text means none and a mismatch
// prints them all.
std::string Report(const std::vector<std::string>& failures) {
    std::string text;
    for (auto& failure : failures) text += failure + "\n";
    return text;
}

TEST(StoreFailures, AMissingFolderGivesAnErrorLineDefaultsAndFailedSaves) {
    TempFolder folder;
    // SQLite creates a missing database file but not the folder it belongs in, so the opening has
    // to fail.
    auto file = folder / "missing" / KeyValueStore::DefaultFileName;
    engine::MemoryLogSink log;
    KeyValueStore store(file);
    EXPECT_TRUE(HasErrorWith(log, file.string()));
    std::vector<std::string> failures;
    ExpectUnavailable(store, log, failures);
    EXPECT_EQ(Report(failures), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing")) << "the store does not make folders";
}

TEST(StoreFailures, AReadOnlyFolderGivesAnErrorLineDefaultsAndFailedSaves) {
    TempFolder folder;
    auto readOnly = folder / "read-only";
    std::filesystem::create_directory(readOnly);
    // Without the write bit no database can be created in the folder. Permission bits do not hold
    // root back, which is why the child runs unprivileged.
    chmod(readOnly.c_str(), 0555);
    auto report = store_test::InChild(
        [&](std::vector<std::string>& failures) {
            engine::MemoryLogSink log;
            KeyValueStore store(readOnly / KeyValueStore::DefaultFileName);
            if (!HasErrorWith(log, (readOnly / KeyValueStore::DefaultFileName).string()))
                failures.push_back("no error line naming the file on open");
            ExpectUnavailable(store, log, failures);
        },
        store_test::ChildUser::Unprivileged);
    EXPECT_EQ(report, "");
}

TEST(StoreFailures, AnUnreadableFileThatCannotBeMovedAsideIsLeftAsItIs) {
    TempFolder folder;
    auto readOnly = folder / "read-only";
    std::filesystem::create_directory(readOnly);
    auto file = readOnly / KeyValueStore::DefaultFileName;
    const std::string garbage = "not a database, but somebody's data";
    // Not an SQLite database, so the store cannot use it as one. Moving it aside is a rename,
    // which needs write permission on the folder, not on the file.
    store_test::WriteBytes(file, garbage);
    // Readable for the child's user, so that the content is what stops the store and not a refused
    // open.
    chmod(file.c_str(), 0644);
    // Comes last: once the folder is read-only, a test run by an ordinary user could no longer
    // create the file in it.
    chmod(readOnly.c_str(), 0555);
    auto report = store_test::InChild(
        [&](std::vector<std::string>& failures) {
            engine::MemoryLogSink log;
            KeyValueStore store(file);
            if (!HasErrorWith(log, "cannot be moved aside")) failures.push_back("no error line on open");
            ExpectUnavailable(store, log, failures);
        },
        store_test::ChildUser::Unprivileged);
    EXPECT_EQ(report, "");
    EXPECT_EQ(store_test::ReadBytes(file), garbage);
    EXPECT_EQ(std::filesystem::directory_iterator(readOnly)->path(), file) << "nothing else appeared";
}

TEST(StoreFailures, AReadOnlyFileKeepsItsValuesReadableAndItsChangesUntilItCanBeWritten) {
    TempFolder folder;
    auto writable = folder / "writable";
    std::filesystem::create_directory(writable);
    // SQLite keeps its journal files next to the database, so the child's user must be able to
    // create files here. chmod is used because, unlike the mode of a new folder, it is not cut
    // down by the umask.
    chmod(writable.c_str(), 0777);
    auto file = writable / KeyValueStore::DefaultFileName;
    {
        KeyValueStore store(file);
        ASSERT_TRUE(store.SetInt("coins", 3));
        ASSERT_TRUE(store.SetString("name", "玩家"));
    }
    // Owned by the child's user, so that it can make the file writable again on its own.
    constexpr uid_t kNobody = 65534;
    // Only root can give the file away. Without root the child keeps the test's own user, who owns
    // the file already.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
    }
    chmod(file.c_str(), 0444);
    auto report = store_test::InChild(
        [&](std::vector<std::string>& failures) {
            engine::MemoryLogSink log;
            KeyValueStore store(file);
            if (!HasErrorWith(log, "read-only") || log.Lines().size() != 1)
                failures.push_back("not one error line saying read-only on open");
            if (store.GetInt("coins") != 3 || store.GetString("name") != "玩家")
                failures.push_back("saved values not readable");
            log.Clear();
            // Failure here means "not in the file yet": the save returns false, but the new value
            // is held, so the read below gives 4 while the file still has 3.
            if (store.SetInt("coins", 4)) failures.push_back("a save reported success");
            if (!log.Lines().empty()) failures.push_back("a line for a save after the one on open");
            if (store.GetInt("coins") != 4) failures.push_back("the change is not read back");
            chmod(file.c_str(), 0644);
            // This save has to take the held change along. Only the call for level reports
            // success, yet the file must end up with both coins 4 and level 2.
            if (!store.SetInt("level", 2)) failures.push_back("no save once the file can be written");
        },
        store_test::ChildUser::Unprivileged);
    EXPECT_EQ(report, "");
    EXPECT_EQ(KeyValueStore(file).Entries(),
              (std::vector<KeyValueStore::Entry>{{"coins", 4}, {"level", 2}, {"name", std::string("玩家")}}));
}

TEST(StoreFailures, ALockHeldElsewhereKeepsTheChangesInMemoryWithOneLineAndALaterFrameSavesThem) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    KeyValueStore store(file);
    ASSERT_TRUE(store.SetInt("coins", 3));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In WAL mode this keeps other writers out but still lets readers in, which is why a fresh
    // store can read the old value below while the lock is held.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::MemoryLogSink log;
    // With 0 the frame is empty, which still gives the store a BeginFrame and an EndFrame in which
    // to retry.
    auto frame = [&](int coins) {
        store.BeginFrame();
        if (coins > 0) store.SetInt("coins", coins);
        store.EndFrame();
    };
    // Runs twice as many frames as the store later gets for saving after the lock ends, each with
    // a new value. Were RetryFrames 10, coins would go from 4 to 23, and 23 is what last works out
    // to.
    for (int coins = 4; coins < 4 + 2 * KeyValueStore::RetryFrames; ++coins) frame(coins);
    int last = 3 + 2 * KeyValueStore::RetryFrames;
    ASSERT_EQ(log.Lines().size(), 1u) << "one line, not one a frame";
    EXPECT_TRUE(HasErrorWith(log, "saves fail")) << log.Lines()[0].text;
    EXPECT_TRUE(store.IsHoldingChanges());
    EXPECT_EQ(store.GetInt("coins"), last) << "the changes are read back";
    // A fresh store knows nothing of the changes the first one holds, so it shows what the file
    // has.
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 3);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Empty frames only: the held changes must be saved without a new change to prompt it.
    for (int f = 0; f < KeyValueStore::RetryFrames; ++f) frame(0);
    EXPECT_FALSE(store.IsHoldingChanges());
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), last) << "saved within a few frames of the lock's end";
    log.Clear();
    frame(7);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 7) << "later frames save at their end again";
}

TEST(StoreFailures,
     ChangesKeptWhileLockedReadAndSaveAsTheyWouldHaveLandedAndAGroupLeftByAnExceptionIsDropped) {
    using Entries = std::vector<KeyValueStore::Entry>;
    // The changes run in one frame while another connection holds the lock. The saved list is
    // expected twice: from memory during the lock, and from the file afterwards.
    struct Case {
        const char* what;
        std::function<void(KeyValueStore&)> changes;
        Entries saved;
    };
    // Every case starts from coins 468, level 4 and skin 2. The first keeps level from the file
    // and loses skin. In the second, DeleteAll hides all three, and of the two keys set afterwards
    // only level remains. In the third, the group's coins 0 and skin 5 are dropped, so coins is
    // the 9 set before the group and skin the 2 from the file.
    const Case cases[] = {
        {"sets and deletes over the file",
         [](KeyValueStore& store) {
             store.SetInt("coins", 9);
             store.DeleteKey("skin");
             store.SetString("date", "2027101");
         },
         {{"coins", 9}, {"date", std::string("2027101")}, {"level", 4}}},
        {"everything deleted, then some set and deleted again",
         [](KeyValueStore& store) {
             store.DeleteAll();
             store.SetInt("level", 1);
             store.SetInt("coins", 2);
             store.DeleteKey("coins");
             store.DeleteKey("skin");
         },
         {{"level", 1}}},
        {"a group an exception leaves",
         [](KeyValueStore& store) {
             store.SetInt("coins", 9);
             store_test::FailedPurchase(store, 0, 5);
         },
         {{"coins", 9}, {"level", 4}, {"skin", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        KeyValueStore store(file);
        // Saved before the lock is taken, so that these rows are in the file for the held changes
        // to apply to.
        store.SetInt("coins", 468);
        store.SetInt("level", 4);
        store.SetInt("skin", 2);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        // The frame is ended normally in the third case too, because FailedPurchase catches its
        // own exception.
        store.BeginFrame();
        c.changes(store);
        store.EndFrame();
        EXPECT_TRUE(store.IsHoldingChanges());
        // The file still has the old rows at this point, so the list must combine them with the
        // held changes, deletions included.
        EXPECT_EQ(store.Entries(), c.saved) << "read as if saved";
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        for (int f = 0; f < KeyValueStore::RetryFrames; ++f) {
            store.BeginFrame();
            store.EndFrame();
        }
        EXPECT_FALSE(store.IsHoldingChanges());
        EXPECT_EQ(KeyValueStore(file).Entries(), c.saved);
    }
}

TEST(StoreFailures, AFullDiskFailsTheSaveKeepsItInMemoryAndSavesOnceSpaceIsBack) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    // A file size limit makes the journal's next write fail, as a full disk does.
    auto report = store_test::InChild([&](std::vector<std::string>& failures) {
        KeyValueStore store(file);
        if (!store.SetInt("coins", 3)) failures.push_back("the first save failed");
        // The signal's default action would end the child. Ignored, it lets the write fail with an
        // error that SQLite can pass on.
        signal(SIGXFSZ, SIG_IGN);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        rlimit full = normal;
        // Set to the journal's present size, so that nothing can be appended while all existing
        // bytes stay readable. Only the soft limit is lowered, since a process without privileges
        // could not raise the hard one again.
        full.rlim_cur = std::filesystem::file_size(file.string() + "-wal");
        setrlimit(RLIMIT_FSIZE, &full);

        engine::MemoryLogSink log;
        if (store.SetString("replay", std::string(100000, 'r')))
            failures.push_back("a save past the limit succeeded");
        if (!HasErrorWith(log, "saving key \"replay\""))
            failures.push_back("no error line for the failed save");
        if (store.GetInt("coins") != 3) failures.push_back("the earlier save is not readable");
        if (store.GetString("replay").size() != 100000)
            failures.push_back("the kept change is not read back");
        // Read through a second store, because the first would answer from the change it holds in
        // memory.
        if (KeyValueStore(file).HasKey("replay"))
            failures.push_back("the failed save left a key in the file");

        setrlimit(RLIMIT_FSIZE, &normal);
        // Writes the same key as the held change, so the newer value must win: "short" and not the
        // 100000 characters.
        if (!store.SetString("replay", "short")) failures.push_back("no save once space is back");
        if (store.GetString("replay") != "short") failures.push_back("the later save is not readable");
    });
    EXPECT_EQ(report, "");
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_EQ(store.GetString("replay"), "short");
}

}  // namespace
