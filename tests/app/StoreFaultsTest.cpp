#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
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
        std::string launcher = c.make(data);
        auto play = [&] { return Stackrise(folder, BotRun(data, 2), launcher); };
        app_test::Run run = c.locked ? WhileLocked(data, play) : play();
        chmod(data.c_str(), 0755);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("I level 4: position 4"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("I level 5: position 5"), std::string::npos) << "the next level follows";
        EXPECT_NE(run.output.find("coins 468 -> "), std::string::npos) << run.output;
        auto errors = ErrorLines(run.output);
        ASSERT_EQ(errors.size(), 2u) << run.output;
        EXPECT_NE(errors[0].find("saves fail"), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find("changes since saves failed are lost"), std::string::npos) << errors[1];
        EXPECT_EQ(Saved(data), (Progress{4, kSavedCoins})) << "nothing stored was overwritten";
    }
}

}  // namespace
