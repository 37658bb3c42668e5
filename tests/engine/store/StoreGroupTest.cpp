/*
 * Checks which changes are saved together. A Transaction makes its changes one unit that ends with
 * the outermost group, a frame gathers single changes and whole groups into one commit, and a
 * Prefs frame does this for the installed store. Tests read through the writing store to see what
 * is visible at once, and through another store on the same file to see what is committed. Two
 * kinds of failure are kept apart: a group that meets an exception or lack of memory is dropped
 * whole, while one that meets a full disk is held in memory and saved later.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FailedPurchase.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace {

using engine::KeyValueStore;
using engine::Prefs;
using store_test::TempFolder;
using Entries = std::vector<KeyValueStore::Entry>;

// Leaves out lines of other levels, so that the tests can demand an exact number of errors.
std::vector<std::string> ErrorLines(const engine::MemoryLogSink& log) {
    std::vector<std::string> lines;
    for (auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
}

TEST(StoreGroups, ChangesAreSeenAtOnceHereAndSavedForOthersWhenTheOutermostGroupEnds) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    KeyValueStore store(file);
    // Opened before the group starts and kept open, so it shows what another connection sees while
    // the group runs and after it has ended.
    KeyValueStore other(file);
    ASSERT_TRUE(store.SetInt("gone", 1));
    {
        KeyValueStore::Transaction outer(store);
        EXPECT_TRUE(store.SetInt("coins", 156));
        {
            // An inner group joins the outer one: its end must neither commit its own changes nor
            // those made before it.
            KeyValueStore::Transaction inner(store);
            EXPECT_TRUE(store.SetFloat("magnet", 5.2f));
            EXPECT_TRUE(store.SetString("date", "2025101"));
            EXPECT_TRUE(store.DeleteKey("gone"));
        }
        EXPECT_EQ(store.GetInt("coins"), 156) << "a group's change is read back at once";
        EXPECT_EQ(store.GetString("date"), "2025101");
        EXPECT_FALSE(store.HasKey("gone"));
        // Neither the new keys nor the deletion may show here yet; once the outer group has ended,
        // both must.
        EXPECT_EQ(other.Entries(), (Entries{{"gone", 1}})) << "the inner end commits nothing";
    }
    const Entries saved = {{"coins", 156}, {"date", std::string("2025101")}, {"magnet", 5.2f}};
    EXPECT_EQ(other.Entries(), saved);
    EXPECT_EQ(KeyValueStore(file).Entries(), saved);
}

// Each case runs in a child, before and after a group of two changes around the case's failure.
struct FailureCase {
    const char* what;
    /// What the case does between the group's two changes (to make one of them fail).
    std::function<void(KeyValueStore&, const std::filesystem::path& file)> midGroup;
    /// Puts things right after the group, so that later saves work again.
    std::function<void()> after;
    /// The failure comes before the group's second change, which must then change nothing.
    bool refusesLaterChanges;
};

// Keeps this process from growing a file past the journal's present length, so the next append
// fails while reads go on. The journal must already exist, or file_size throws; the value saved
// beforehand by InChildAfterAKeptValue, with its store still open, provides it. Meant for a child,
// as the limit and the ignored signal apply to the whole process.
void LimitFileSize(const std::filesystem::path& file) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit full{};
    getrlimit(RLIMIT_FSIZE, &full);
    full.rlim_cur = std::filesystem::file_size(file.string() + "-wal");
    setrlimit(RLIMIT_FSIZE, &full);
}

// Raises the soft limit to the hard one, which needs no privileges because LimitFileSize leaves
// the hard limit alone.
void LiftFileSizeLimit() {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    normal.rlim_cur = normal.rlim_max;
    setrlimit(RLIMIT_FSIZE, &normal);
}

// Runs `body` in a child on a store of `file` that holds one saved value ("kept"), with its log.
std::string InChildAfterAKeptValue(
    const std::filesystem::path& file,
    const std::function<void(KeyValueStore&, engine::MemoryLogSink&, std::vector<std::string>&)>& body) {
    // The store is created inside the child, since an SQLite connection must not cross a fork. The
    // log comes after the first save, so the body finds it without lines from the setup.
    return store_test::InChild([&](std::vector<std::string>& failures) {
        KeyValueStore store(file);
        store.SetInt("kept", 1);
        engine::MemoryLogSink log;
        body(store, log, failures);
    });
}

TEST(StoreGroups, AFailureAnywhereInAGroupSavesNothingOfItWithOneErrorLineAndLaterSavesWork) {
    const FailureCase cases[] = {
        {"a change that runs out of memory",
         [](KeyValueStore& store, const std::filesystem::path&) {
             // Leaves 64 KiB above the present use: enough for small statements, too little for
             // the 1 MiB value. The limit covers all of SQLite in the process, so it is lifted
             // straight after the one call meant to fail.
             sqlite3_hard_heap_limit64(sqlite3_memory_used() + 64 * 1024);
             store.SetString("replay", std::string(1 << 20, 'r'));
             sqlite3_hard_heap_limit64(0);
         },
         [] {}, true},
        {"a read that runs out of memory",
         [](KeyValueStore& store, const std::filesystem::path&) {
             // SQLite undoes the open transaction after such a read.
             store.SetString("replay", std::string(1 << 20, 'r'));
             // Set only after the large value has been written, so that the write succeeds and the
             // read is what runs out of memory.
             sqlite3_hard_heap_limit64(sqlite3_memory_used() + 64 * 1024);
             store.GetString("replay");
             sqlite3_hard_heap_limit64(0);
         },
         [] {}, true},
        {"an exception that leaves an inner group",
         [](KeyValueStore& store, const std::filesystem::path&) {
             // Caught within the outer group, which therefore ends normally. It must be dropped
             // all the same, or coins 156 would be saved without the inner group's skin.
             try {
                 KeyValueStore::Transaction inner(store);
                 store.SetInt("skin", 3);
                 throw std::runtime_error("failed on the way");
             } catch (const std::runtime_error&) {
             }
         },
         [] {}, true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        std::string report = InChildAfterAKeptValue(
            file, [&](KeyValueStore& store, engine::MemoryLogSink& log, std::vector<std::string>& failures) {
                bool laterChange = true;
                {
                    // The block matters: the group's destructor decides its fate and writes the
                    // error line, so the log is checked for silence inside the block and for
                    // exactly one line after it.
                    KeyValueStore::Transaction group(store);
                    store.SetInt("coins", 156);
                    c.midGroup(store, file);
                    if (!log.Lines().empty())
                        failures.push_back("a line before the group's end: " + log.Lines()[0].text);
                    // Were this accepted after the failure, level 2 could be saved without the
                    // coins 156 that belong with it.
                    laterChange = store.SetInt("level", 2);
                }
                c.after();
                auto errors = ErrorLines(log);
                if (errors.size() != 1 || errors[0].find(file.string()) == std::string::npos ||
                    errors[0].find("not saved") == std::string::npos)
                    failures.push_back("not one error line naming the file and the lost group: " +
                                       (errors.empty() ? std::string("none") : errors[0]));
                // Equal values are the mismatch here: a case that refuses later changes (true)
                // wants this change to have returned false.
                if (laterChange == c.refusesLaterChanges)
                    failures.push_back(laterChange ? "a change after the failure was accepted"
                                                   : "a change before the failure was refused");
                if (store.Entries() != Entries{{"kept", 1}})
                    failures.push_back("the group left something behind");
                // A plain save right afterwards shows that the failed group left behind neither an
                // open transaction nor its refusal of changes.
                if (!store.SetInt("after", 1)) failures.push_back("a later save failed");
            });
        EXPECT_EQ(report, "");
        EXPECT_EQ(KeyValueStore(file).Entries(), (Entries{{"after", 1}, {"kept", 1}}));
    }
}

// A full disk met inside a group, or at its commit, in a frame or not.
struct FullDiskCase {
    const char* what;
    // Moves the commit that meets the full disk: without a frame it comes at the group's end, with
    // one at EndFrame.
    bool inFrame;
    std::function<void(KeyValueStore&, const std::filesystem::path& file)> midGroup;
};

TEST(StoreGroups, AGroupThatMeetsAFullDiskIsKeptWholeInMemoryWithOneLineAndSavedOnceSpaceIsBack) {
    // 8 MiB, declared ahead of the table because the first case captures it by reference.
    const std::string replay(8 << 20, 'r');
    const FullDiskCase cases[] = {
        {"a change that spills to the journal", false,
         [&](KeyValueStore& store, const std::filesystem::path& file) {
             // More than the page cache holds, so the change spills to the journal at once.
             LimitFileSize(file);
             store.SetString("replay", replay);
         }},
        {"the commit", false, [](KeyValueStore&, const std::filesystem::path& file) { LimitFileSize(file); }},
        {"the commit of the frame", true,
         [](KeyValueStore&, const std::filesystem::path& file) { LimitFileSize(file); }},
    };
    for (const FullDiskCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        std::string report = InChildAfterAKeptValue(
            file, [&](KeyValueStore& store, engine::MemoryLogSink& log, std::vector<std::string>& failures) {
                // The frame must enclose the group, so it begins before the block and ends only
                // after the group's destructor has run.
                if (c.inFrame) store.BeginFrame();
                {
                    KeyValueStore::Transaction group(store);
                    store.SetInt("coins", 156);
                    c.midGroup(store, file);
                    store.SetInt("level", 2);
                }
                if (c.inFrame) store.EndFrame();
                auto errors = ErrorLines(log);
                // The words differ from those for a dropped group, because here nothing is lost:
                // the store still holds the changes.
                if (errors.size() != 1 || errors[0].find("saves fail") == std::string::npos)
                    failures.push_back("not one error line saying saves fail");
                // One change was made before the disk filled up and one after, and both must read
                // back, even where the change between them had already failed.
                if (store.GetInt("coins") != 156 || store.GetInt("level") != 2)
                    failures.push_back("the group's changes are not read back");
                // A second store shows the file alone. A group written in part would leave coins
                // or level next to kept.
                if (KeyValueStore(file).Entries() != Entries{{"kept", 1}})
                    failures.push_back("the file holds part of the group");
                LiftFileSizeLimit();
                // No frame is needed for the retry: this save must bring the held group into the
                // file along with its own key.
                if (!store.SetInt("after", 1)) failures.push_back("a later save failed");
            });
        EXPECT_EQ(report, "");
        Entries saved = KeyValueStore(file).Entries();
        // The keys are after, coins, kept and level, plus replay in the first case. Comparing the
        // pointers is enough, as both sides come from the same table.
        EXPECT_EQ(saved.size(), c.what == cases[0].what ? 5u : 4u);
        EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 156);
        EXPECT_EQ(KeyValueStore(file).GetInt("level"), 2);
        EXPECT_EQ(KeyValueStore(file).GetInt("after"), 1);
    }
}

TEST(StoreGroups, AKillBeforeAGroupEndsKeepsNoneOfItAndEveryGroupBefore) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    std::string ended = store_test::InChild([&](std::vector<std::string>&) {
        KeyValueStore store(file);
        {
            // Ends with its block, so it is committed before the next group begins.
            KeyValueStore::Transaction win(store);
            store.SetInt("coins", 156);
            store.SetInt("won", 1);
        }
        // Has no block of its own, so it is still open at the kill and its destructor never runs.
        // Both of its changes must be missing from the file, although their calls had returned.
        KeyValueStore::Transaction next(store);
        store.SetInt("level", 2);
        store.SetInt("shown", 2);
        kill(getpid(), SIGKILL);
    });
    EXPECT_EQ(ended, "killed by signal 9");
    EXPECT_EQ(KeyValueStore(file).Entries(), (Entries{{"coins", 156}, {"won", 1}}));
}

TEST(StoreFrames, AFramesChangesAreReadAtOnceAndCommittedTogetherInOneCommitAtItsEnd) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    KeyValueStore store(file);
    KeyValueStore other(file);
    ASSERT_TRUE(store.SetInt("gone", 1));
    ASSERT_TRUE(store.SetInt("coins", 10));
    EXPECT_EQ(store.Commits(), 2) << "outside a frame each change is its own commit";

    store.BeginFrame();
    EXPECT_TRUE(store.SetInt("coins", 156));
    {
        // A group inside a frame leaves the commit to the frame: its end must not raise the count
        // of 2, nor show its changes to the other store.
        KeyValueStore::Transaction group(store);
        EXPECT_TRUE(store.SetInt("level", 2));
        EXPECT_TRUE(store.SetInt("shown", 2));
    }
    EXPECT_TRUE(store.DeleteKey("gone"));
    EXPECT_TRUE(store.SetString("date", "2025101"));
    EXPECT_EQ(store.GetInt("coins"), 156) << "a frame's change is read back at once";
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(other.Entries(), (Entries{{"coins", 10}, {"gone", 1}}))
        << "nothing is committed before the end";
    EXPECT_EQ(store.Commits(), 2);
    store.EndFrame();

    const Entries saved = {{"coins", 156}, {"date", std::string("2025101")}, {"level", 2}, {"shown", 2}};
    EXPECT_EQ(other.Entries(), saved);
    // Five sets and deletions, two of them in a group, raise the count from 2 to 3.
    EXPECT_EQ(store.Commits(), 3) << "one commit for the whole frame";

    store.BeginFrame();
    EXPECT_EQ(store.GetInt("coins"), 156);
    // Removing a key that is not there alters no entry, so the frame has nothing to commit.
    store.DeleteKey("never set");
    store.EndFrame();
    EXPECT_EQ(store.Commits(), 3) << "a frame that changes nothing costs no commit";
    EXPECT_EQ(KeyValueStore(file).Entries(), saved);
}

// How a frame of two changes ends, in a child process, after a first frame that ended well.
struct EndingCase {
    const char* what;
    // Ends the second frame. The case that does nothing here leaves the frame open, so the store's
    // destructor has to commit it.
    std::function<void(KeyValueStore&)> end;
    // Concerns the second frame only; the first one's changes were committed before it began and
    // must last in every case.
    bool keepsTheFrame;
    /// Words of the one error line it writes (none: no line).
    const char* line;
};

TEST(StoreFrames, AFrameThatEndsKeepsAllOfItsChangesAndOneThatIsKilledOrAbandonedNoneAndTheFramesBefore) {
    const EndingCase cases[] = {
        {"its end", [](KeyValueStore& store) { store.EndFrame(); }, true, nullptr},
        {"a close before its end", [](KeyValueStore&) {}, true, nullptr},
        {"an abandon (an exception left it)", [](KeyValueStore& store) { store.EndFrame(true); }, false,
         "the changes of a frame were not saved, none of them"},
        {"a kill", [](KeyValueStore&) { kill(getpid(), SIGKILL); }, false, nullptr},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto file = folder / KeyValueStore::DefaultFileName;
        std::string report = store_test::InChild([&](std::vector<std::string>& failures) {
            KeyValueStore store(file);
            engine::MemoryLogSink log;
            store.BeginFrame();
            store.SetInt("coins", 156);
            store.SetInt("won", 1);
            store.EndFrame();
            store.BeginFrame();
            {
                // This group ends well but depends on its frame: when the frame is abandoned or
                // killed, level 2 is lost too, and won goes back to 1.
                KeyValueStore::Transaction next(store);
                store.SetInt("level", 2);
                store.SetInt("won", 0);
            }
            store.SetInt("coins", 200);
            c.end(store);
            auto errors = ErrorLines(log);
            std::string expected = c.line ? c.line : "";
            if (errors.size() != (c.line ? 1u : 0u) ||
                (c.line && errors[0].find(expected) == std::string::npos))
                failures.push_back("error lines: " + (errors.empty() ? std::string("none") : errors[0]));
        });
        // A killed child cannot send its list, so InChild's description of how it ended is the
        // expected text for that case.
        bool killed = report == "killed by signal 9";
        EXPECT_TRUE(report.empty() || killed) << report;
        // The second frame overwrites coins and won and adds level, so the two lists differ in
        // each of these keys and a mixture of both frames matches neither.
        Entries expected = c.keepsTheFrame ? Entries{{"coins", 200}, {"level", 2}, {"won", 0}}
                                           : Entries{{"coins", 156}, {"won", 1}};
        EXPECT_EQ(KeyValueStore(file).Entries(), expected);
    }
}

TEST(StoreFrames, AGroupThatFailsInsideAFrameSavesNothingOfItButKeepsTheFramesOtherChanges) {
    TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    KeyValueStore store(file);
    engine::MemoryLogSink log;
    store.BeginFrame();
    store.SetInt("coins", 156);
    // Sets coins to 6 and skin to 3, then throws inside the group. The exception does not get out
    // of the helper, so the frame goes on.
    store_test::FailedPurchase(store, 6, 3);
    // Back to the value the frame had set before the group. The group must therefore be undone on
    // its own, without rolling back the frame around it.
    EXPECT_EQ(store.GetInt("coins"), 156);
    store.SetInt("sound", 0);
    store.EndFrame();
    auto errors = ErrorLines(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("a group of changes was not saved, none of it: an exception left it"),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(KeyValueStore(file).Entries(), (Entries{{"coins", 156}, {"sound", 0}}));
    // The dropped group costs no commit, and what is left of the frame still goes out in one.
    EXPECT_EQ(store.Commits(), 1);
}

TEST(StoreFrames, APrefsFrameReachesTheInstalledStoreAndAStoreSwappedInMidFrameJoinsIt) {
    TempFolder folder;
    KeyValueStore first(folder / "first.db");
    KeyValueStore second(folder / "second.db");
    Prefs::Scope installed(first);
    {
        // Opens a frame on whichever store is installed. Its block ends before the final checks,
        // since that end is what commits the second store.
        Prefs::Frame frame;
        Prefs::SetInt("coins", 156);
        {
            Prefs::Frame nested;
            Prefs::SetInt("level", 2);
        }
        EXPECT_EQ(KeyValueStore(folder / "first.db").Entries(), Entries{}) << "a nested frame joins";
        // Swapping in the middle of a frame has two effects: the first store's part is committed
        // on the spot, and the second store starts inside the frame that is still open.
        Prefs::Use(&second);
        EXPECT_EQ(KeyValueStore(folder / "first.db").Entries(), (Entries{{"coins", 156}, {"level", 2}}))
            << "the store swapped out commits at once";
        Prefs::SetInt("coins", 7);
        EXPECT_EQ(KeyValueStore(folder / "second.db").Entries(), Entries{}) << "the one swapped in joins";
    }
    EXPECT_EQ(KeyValueStore(folder / "second.db").Entries(), (Entries{{"coins", 7}}));
    // One commit each: the nested frame added none of its own, and the end of the outer frame did
    // not commit the first store again.
    EXPECT_EQ(first.Commits(), 1);
    EXPECT_EQ(second.Commits(), 1);
}

}  // namespace
