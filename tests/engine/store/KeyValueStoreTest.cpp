/*
 * Checks that values come back with their exact content and type, that keys stay distinct, that
 * deletions last, and that saves outlive both a reopening and a killed process. Several tests
 * write through one KeyValueStore in an inner block, let it close, and read through a second one
 * on the same file, so that what they read must have come from disk. The tables of keys and values
 * above the tests hold the edge cases; each test uses its own temporary folder, so none depends on
 * another.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

using engine::KeyValueStore;
using namespace std::string_literals;

// Comparing bits tells -0.0f from 0.0f, which == calls equal.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Keys that would break text-built SQL, lose bytes at a NUL, or collide if compared loosely.
const std::vector<std::string> kAwkwardKeys = {
    "",
    "plain",
    "Plain",
    "with space",
    "'",
    "''",
    "\"",
    "`",
    "%",
    "_",
    "?1",
    ":key",
    "@key",
    "$key",
    "\\",
    "a'); DELETE FROM entries; --",
    "'; DROP TABLE entries; --",
    "line\nbreak",
    "tab\tkey",
    "中文键",
    "лидерборд",
    "😀",
    "nul\0inside"s,
    "nul",
    "x\x01y",
};

// The ends of the range and their neighbours would expose a detour through float, which cannot
// hold INT_MAX: 2147483647 would come back as 2147483648.
const std::vector<int> kInts = {0, 1, -1, 7, -7, 1000000, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};

// Signed zero, the smallest denormal and the infinities are where rounding or a detour through
// short decimal text would lose something. NaN is not in the table because its check is isnan, not
// a comparison of bits.
const std::vector<float> kFloats = {
    0.0f,
    -0.0f,
    1.0f,
    -1.5f,
    0.1f,
    3.14159274f,
    1e-7f,
    123456.789f,
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::lowest(),
    std::numeric_limits<float>::min(),
    std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::epsilon(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
};

// Text that looks like a number or NULL must stay text; SQLite converts "12" to a number in a
// column with numeric affinity. The entry with the NUL needs its s suffix, which makes it 10 bytes
// long instead of ending after 3.
const std::vector<std::string> kStrings = {
    "",
    " ",
    "hello",
    "0",
    "12",
    "1.5",
    "NULL",
    "'quoted'",
    "\"double\"",
    "; DROP TABLE entries; --",
    "第一关 已解锁",
    "混合 mixed 文本 ✓",
    "😀👍",
    "nul\0inside"s,
    std::string(100000, 'x'),
    "line one\nline two\r\n",
    "{\"json\": [1, 2, 3]}",
};

TEST(StoreValues, EachTypeRoundTripsExactlyAndSurvivesReopening) {
    store_test::TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    // The prefix keeps the tables apart: i3, f3 and s3 are three keys, so no table overwrites
    // another's values.
    auto key = [](const char* kind, std::size_t i) { return kind + std::to_string(i); };
    // Used on the writing store and again on the reopened one. The defaults 12345, 2.5f and
    // "default" occur in none of the tables, so a missing key cannot pass for a saved value.
    auto check = [&](KeyValueStore& store, const char* when) {
        SCOPED_TRACE(when);
        for (std::size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(store.GetInt(key("i", i), 12345), kInts[i]);
        for (std::size_t i = 0; i < kFloats.size(); ++i)
            EXPECT_EQ(Bits(store.GetFloat(key("f", i), 2.5f)), Bits(kFloats[i])) << kFloats[i];
        EXPECT_TRUE(std::isnan(store.GetFloat("nan", 2.5f)));
        for (std::size_t i = 0; i < kStrings.size(); ++i)
            EXPECT_EQ(store.GetString(key("s", i), "default"), kStrings[i]);
    };
    {
        KeyValueStore store(file);
        for (std::size_t i = 0; i < kInts.size(); ++i) ASSERT_TRUE(store.SetInt(key("i", i), kInts[i]));
        for (std::size_t i = 0; i < kFloats.size(); ++i) ASSERT_TRUE(store.SetFloat(key("f", i), kFloats[i]));
        ASSERT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        for (std::size_t i = 0; i < kStrings.size(); ++i)
            ASSERT_TRUE(store.SetString(key("s", i), kStrings[i]));
        check(store, "same store");
    }
    // The writing store was destroyed at the end of the block, so this one starts with nothing but
    // the file.
    KeyValueStore reopened(file);
    check(reopened, "after reopening");
}

TEST(StoreValues, AwkwardKeysAreDistinctKeysAndNeverSql) {
    store_test::TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    {
        KeyValueStore store(file);
        for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) {
            // Each key gets its own number, so a collision shows: if "plain" (101) and "Plain"
            // (102) were one key, the later write would win and "plain" would read 102. No number
            // equals the default -1 used below.
            ASSERT_TRUE(store.SetInt(kAwkwardKeys[i], static_cast<int>(i) + 100));
            ASSERT_TRUE(store.SetString(kAwkwardKeys[i] + "/text", kAwkwardKeys[i]));
        }
    }
    KeyValueStore store(file);
    for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) {
        SCOPED_TRACE(kAwkwardKeys[i]);
        EXPECT_TRUE(store.HasKey(kAwkwardKeys[i]));
        EXPECT_EQ(store.GetInt(kAwkwardKeys[i], -1), static_cast<int>(i) + 100);
        EXPECT_EQ(store.GetString(kAwkwardKeys[i] + "/text"), kAwkwardKeys[i]);
    }
    // Two entries per key. Keys that were merged or cut short at a NUL would lower the count.
    EXPECT_EQ(store.Entries().size(), 2 * kAwkwardKeys.size());
}

TEST(StoreValues, AKeyHoldingAnotherTypeReadsAsTheDefault) {
    enum class Type { Int, Float, String };
    struct Case {
        Type stored;
        const char* what;
    };
    // All three values amount to one if converted loosely, so a getter that converted instead of
    // checking the type would return 1 or "1" where its default is expected.
    const Case cases[] = {{Type::Int, "int 1"}, {Type::Float, "float 1.0"}, {Type::String, "string \"1\""}};
    store_test::TempFolder folder;
    KeyValueStore store(folder / KeyValueStore::DefaultFileName);
    engine::MemoryLogSink log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same key, rewritten with each type in turn: the last type written is the only one read.
        switch (c.stored) {
            case Type::Int:
                ASSERT_TRUE(store.SetInt("k", 1));
                break;
            case Type::Float:
                ASSERT_TRUE(store.SetFloat("k", 1.0f));
                break;
            case Type::String:
                ASSERT_TRUE(store.SetString("k", "1"));
                break;
        }
        EXPECT_EQ(store.GetInt("k", 42), c.stored == Type::Int ? 1 : 42);
        EXPECT_EQ(store.GetFloat("k", 4.5f), c.stored == Type::Float ? 1.0f : 4.5f);
        EXPECT_EQ(store.GetString("k", "def"), c.stored == Type::String ? "1" : "def");
        EXPECT_TRUE(store.HasKey("k"));
    }
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetFloat("missing", 4.5f), 4.5f);
    EXPECT_EQ(store.GetString("missing", "def"), "def");
    EXPECT_EQ(store.GetString("missing"), "");
    // The message is built only if the check fails, so front() is called only when there is a
    // line.
    EXPECT_TRUE(log.Lines().empty()) << "a type mismatch is not an error: " << log.Lines().front().text;
}

TEST(StoreKeys, HasDeleteAndDeleteAllLastAcrossReopening) {
    store_test::TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("coins"));
        ASSERT_TRUE(store.SetInt("coins", 10));
        ASSERT_TRUE(store.SetFloat("volume", 0.5f));
        ASSERT_TRUE(store.SetString("name", "x"));
        ASSERT_TRUE(store.SetInt("level", 3));
        EXPECT_TRUE(store.HasKey("coins"));

        EXPECT_TRUE(store.DeleteKey("coins"));
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_EQ(store.GetInt("coins", -1), -1);
        EXPECT_TRUE(store.DeleteKey("never-set")) << "deleting a missing key is not a failure";
        EXPECT_TRUE(store.HasKey("volume"));
    }
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_EQ(store.GetFloat("volume"), 0.5f);
        EXPECT_TRUE(store.DeleteAll());
        for (const char* key : {"volume", "name", "level"}) EXPECT_FALSE(store.HasKey(key)) << key;
        ASSERT_TRUE(store.SetInt("coins", 4)) << "the store stays usable after DeleteAll";
    }
    KeyValueStore store(file);
    // The exact list shows that DeleteAll lasted and that the new value replaced the old history:
    // coins is the 4 saved after it, not the 10 from the first block.
    EXPECT_EQ(store.Entries(), (std::vector<KeyValueStore::Entry>{{"coins", 4}}));
}

TEST(StoreEntries, ListsEveryValueWithItsTypeInKeyOrder) {
    store_test::TempFolder folder;
    KeyValueStore store(folder / KeyValueStore::DefaultFileName);
    // Written in the order b, a, c so that insertion order would not pass. The second write to "a"
    // replaces the float, so the key is listed once, as the int 9.
    ASSERT_TRUE(store.SetString("b", "text"));
    ASSERT_TRUE(store.SetFloat("a", 0.25f));
    ASSERT_TRUE(store.SetInt("c", -3));
    ASSERT_TRUE(store.SetInt("a", 9));
    std::vector<KeyValueStore::Entry> expected = {{"a", 9}, {"b", "text"s}, {"c", -3}};
    EXPECT_EQ(store.Entries(), expected);
}

TEST(StorePersistence, ReadsGoToTheDatabaseSoAnotherConnectionsChangeIsSeen) {
    store_test::TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    // Both stores stay open on one file, so a value that either kept from its own earlier write
    // would be stale by the next check.
    KeyValueStore first(file);
    KeyValueStore second(file);
    ASSERT_TRUE(first.SetInt("coins", 1));
    EXPECT_EQ(second.GetInt("coins"), 1);
    ASSERT_TRUE(second.SetString("coins", "many"));
    // The first store wrote an int here itself. It must now see the other's string, which makes
    // GetInt give its default.
    EXPECT_EQ(first.GetInt("coins", -1), -1);
    EXPECT_EQ(first.GetString("coins"), "many");
    ASSERT_TRUE(second.DeleteKey("coins"));
    EXPECT_FALSE(first.HasKey("coins"));
}

TEST(StorePersistence, EverySaveIsCommittedToTheWriteAheadLogBeforeItReturns) {
    store_test::TempFolder folder;
    auto file = folder / KeyValueStore::DefaultFileName;
    // The child saves and is killed without closing anything: no destructor, no checkpoint.
    std::string ended = store_test::InChild([&](std::vector<std::string>& failures) {
        // Opened inside the child because an SQLite connection must not be carried across a fork.
        KeyValueStore store(file);
        if (!store.SetInt("level", 31) || !store.SetString("skin", "皮肤_1") ||
            !store.SetFloat("best", 12.5f))
            failures.push_back("a save failed");
        kill(getpid(), SIGKILL);
    });
    EXPECT_EQ(ended, "killed by signal 9");
    // An orderly close of the last connection normally checkpoints the journal and removes it, so
    // its presence shows that the kill came first.
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal")) << "saves wait in the WAL journal";

    // Asked through a plain SQLite connection, so the answer does not depend on the store's own
    // setup. WAL mode is recorded in the database file and therefore holds for later connections.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // Finalized before the close, since sqlite3_close refuses a connection that still has open
    // statements.
    sqlite3_finalize(mode);
    sqlite3_close(raw);

    // Opening the file again recovers the commits that so far exist only in the journal.
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("level"), 31);
    EXPECT_EQ(store.GetString("skin"), "皮肤_1");
    EXPECT_EQ(store.GetFloat("best"), 12.5f);
}

}  // namespace
