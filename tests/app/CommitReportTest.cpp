#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "StackriseProcess.h"

using app_test::ReadText;
using app_test::Stackrise;
using nlohmann::json;
using store_test::TempFolder;

namespace {

// The commit lines of a run, folded one after the other from an empty store, give the store the run
// leaves; the first line holds what was stored before the first frame, and every later line names
// a commit of its own.
TEST(CommitReport, TheLinesOfARunAddUpToTheStoreItLeaves) {
    TempFolder folder;
    auto run = Stackrise(
        folder, {"sim", "--bot", "--levels", "3", "--date", "2027-01-01", "--data-dir",
                 (folder / "data").string(), "--set-int", "keyCoin=7", "--set-string",
                 "note=a \"quoted\" text", "--state", (folder / "state.json").string(), "--report-commits"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    json folded = json::object();
    int lines = 0;
    int lastCommits = -1;
    bool removedAny = false;
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);) {
        if (line.empty() || line.front() != '{') continue;
        json commit = json::parse(line);
        if (lines++ == 0) {
            EXPECT_EQ(commit["set"], json({{"keyCoin", 7}, {"note", "a \"quoted\" text"}})) << line;
        } else {
            EXPECT_GT(commit["commits"].get<int>(), lastCommits) << line;
        }
        lastCommits = commit["commits"].get<int>();
        for (const auto& key : commit["removed"]) {
            EXPECT_TRUE(folded.contains(key)) << line;
            folded.erase(key.get<std::string>());
            removedAny = true;
        }
        for (const auto& [key, value] : commit["set"].items()) folded[key] = value;
    }
    EXPECT_GT(lines, 6) << run.output;
    EXPECT_TRUE(removedAny) << "a level's move on drops the won mark";
    json state = json::parse(ReadText(folder / "state.json"));
    EXPECT_EQ(folded, state["store"]);
}

}  // namespace
