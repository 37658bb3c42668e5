#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "StackriseProcess.h"
#include "engine/store/KeyValueStore.h"

using app_test::Stackrise;
using engine::KeyValueStore;
using store_test::TempFolder;

namespace {

// What three won levels leave in the store: the fourth position and this balance.
constexpr int kSavedCoins = 468;

std::vector<std::string> BotRun(const std::filesystem::path& data, int levels) {
    return {"sim",    "--bot",      "--levels",   std::to_string(levels),
            "--date", "2027-01-01", "--data-dir", data.string()};
}

std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("E ")) lines.push_back(line);
    return lines;
}

// The balance and the state hash of a run's summary ("coins 468 -> 274", "state hash ...").
std::string Outcome(const std::string& output) {
    auto summary = output.find("I summary: ");
    if (summary == std::string::npos) return "no summary";
    auto coins = output.find("coins ", summary);
    auto hash = output.find("state hash ", summary);
    if (coins == std::string::npos || hash == std::string::npos) return "no summary";
    return output.substr(coins, output.find(';', coins) - coins) + ", " +
           output.substr(hash, output.find('\n', hash) - hash);
}

struct Progress {
    int level;
    int coins;
    bool operator==(const Progress&) const = default;
};

Progress Saved(const std::filesystem::path& data) {
    KeyValueStore store(data / KeyValueStore::DefaultFileName);
    return {store.GetInt("keyLevel", 1), store.GetInt("keyCoin")};
}

// Runs `run` while another process holds the store's write lock.
app_test::Run WhileLocked(const std::filesystem::path& data, const std::function<app_test::Run()>& run) {
    sqlite3* db = nullptr;
    sqlite3_open((data / KeyValueStore::DefaultFileName).c_str(), &db);
    sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    app_test::Run result = run();
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return result;
}

// As the user nobody when the tests run as root, whom file permissions do not stop.
std::string AsAPlayer() {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

struct FaultCase {
    const char* what;
    /// Makes the fault on the data folder and returns the launcher of the run.
    std::function<std::string(const std::filesystem::path& data)> make;
    bool locked;
};

// A store that can be read but not written gives the player their progress with one line saying
// saves fail, plays on from it, and leaves the stored progress as it was.
TEST(StoreFaults, AStoreThatCannotBeWrittenStillGivesTheStoredProgressWithOneLine) {
    const FaultCase cases[] = {
        {"a read-only data folder",
         [](const std::filesystem::path& data) {
             chmod(data.c_str(), 0555);
             return AsAPlayer();
         },
         false},
        // Also a write past the limit: an error SQLite reports, not a kill by SIGXFSZ.
        {"a file size limit below the journal's index (a full disk)",
         [](const std::filesystem::path&) { return std::string("prlimit --fsize=12000"); }, false},
        {"a lock held by another process", [](const std::filesystem::path&) { return std::string(); }, true},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto data = folder / "data";
        ASSERT_EQ(Stackrise(folder, BotRun(data, 3)).exitCode, 0);
        ASSERT_EQ(Saved(data), (Progress{4, kSavedCoins}));
        auto unfaulted = folder / "unfaulted";
        std::filesystem::copy(data, unfaulted);
        std::string expected = Outcome(Stackrise(folder, BotRun(unfaulted, 2)).output);
        std::string launcher = c.make(data);
        auto play = [&] { return Stackrise(folder, BotRun(data, 2), launcher); };
        app_test::Run run = c.locked ? WhileLocked(data, play) : play();
        chmod(data.c_str(), 0755);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("I level 4: position 4"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("I level 5: position 5"), std::string::npos) << "the next level follows";
        EXPECT_EQ(Outcome(run.output), expected) << "the run goes as it does with no fault";
        auto errors = ErrorLines(run.output);
        ASSERT_EQ(errors.size(), 2u) << run.output;
        EXPECT_NE(errors[0].find("saves fail"), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find("changes since saves failed are lost"), std::string::npos) << errors[1];
        EXPECT_EQ(Saved(data), (Progress{4, kSavedCoins})) << "nothing stored was overwritten";
    }
}

// A disk that fills during a run: from the first failed commit on, the levels' ends are kept in
// memory, so the run pays and advances as it does with room; the file keeps its last commit.
TEST(StoreFaults, ADiskThatFillsDuringARunLosesNoLevelOfIt) {
    TempFolder folder;
    std::string expected = Outcome(Stackrise(folder, BotRun(folder / "unfaulted", 6)).output);
    auto data = folder / "data";
    // Room for the journal's index and eight frames of the journal: full within the third level.
    auto run = Stackrise(folder, BotRun(data, 6), "prlimit --fsize=36000");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Outcome(run.output), expected) << run.output;
    auto errors = ErrorLines(run.output);
    ASSERT_EQ(errors.size(), 2u) << run.output;
    EXPECT_NE(errors[0].find("saves fail"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("changes since saves failed are lost"), std::string::npos) << errors[1];
    Progress saved = Saved(data);
    EXPECT_GE(saved.level, 2) << "the levels before the disk filled";
}

// Three levels played while another connection reads the store from before them: the journal
// then keeps every commit of the run, as a killed run leaves it.
void PlayWithTheJournalKept(TempFolder& folder, const std::filesystem::path& data) {
    std::filesystem::create_directory(data);
    KeyValueStore(data / KeyValueStore::DefaultFileName).SetInt("keyAcceptedGDPR", 1);
    sqlite3* reader = nullptr;
    sqlite3_open((data / KeyValueStore::DefaultFileName).c_str(), &reader);
    sqlite3_db_config(reader, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries;", nullptr, nullptr, nullptr);
    EXPECT_EQ(Stackrise(folder, BotRun(data, 3)).exitCode, 0);
    sqlite3_close(reader);
}

// Bytes flipped in the page of one committed frame (1: the first) of the journal.
void DamageJournalFrame(const std::filesystem::path& data, int frame) {
    auto journal = data / (std::string(KeyValueStore::DefaultFileName) + "-wal");
    std::string bytes = app_test::ReadText(journal);
    std::size_t at = 32 + static_cast<std::size_t>(frame - 1) * (24 + 4096) + 24 + 100;
    for (std::size_t i = at; i < at + 8; ++i) bytes[i] = static_cast<char>(~bytes[i]);
    std::ofstream(journal, std::ios::binary) << bytes;
}

// SQLite stops replaying a journal at a damaged frame; the game says so, keeps the files aside and
// goes on from the last commit, which the journal's later frames still hold.
TEST(StoreFaults, ADamagedJournalFrameIsReportedAndThePlayerGoesOnFromTheLastSavedLevel) {
    TempFolder folder;
    auto data = folder / "data";
    PlayWithTheJournalKept(folder, data);
    ASSERT_TRUE(std::filesystem::exists(data / "store.db-wal"));
    DamageJournalFrame(data, 2);
    auto run = Stackrise(folder, BotRun(data, 1));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto errors = ErrorLines(run.output);
    ASSERT_EQ(errors.size(), 1u) << run.output;
    EXPECT_NE(errors[0].find("journal is damaged at frame 2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("moved it aside"), std::string::npos) << errors[0];
    EXPECT_NE(run.output.find("I level 4: position 4"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("coins 468 -> "), std::string::npos) << run.output;
}

}  // namespace
