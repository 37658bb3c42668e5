/*
 * Runs the level rebuild and the level check on a temporary copy of the assets and compares the
 * result code, the captured lines and the bytes of the level files. The fixture is built anew for
 * each test that uses it, so a test may overwrite or add files in its copy without touching the
 * packaged ones. Within one test the order of calls matters, because a rebuild writes into the
 * same folder that a later rebuild or check reads. The check must leave the files as they were, so
 * those tests read the bytes before and after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "authoring/LevelReports.h"
#include "engine/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::Capture;
using testing_support::Lines;
using testing_support::Printed;

/// A copy of two packaged level files with the parts and materials they name.
class LevelsRebuild : public testing::Test {
protected:
    // Needs STACKRISE_ASSETS in the environment, naming the packaged assets folder. Files missing
    // there make the copies throw, which fails the test before its body runs.
    LevelsRebuild() {
        fs::path packaged = std::getenv("STACKRISE_ASSETS");
        // Has to come before the copies: copying a folder creates only the last part of the target
        // path, so Levels must exist before Levels/Parts can be made in it.
        fs::create_directories(folder / "Levels");
        // Called without options, fs::copy takes the files directly in a folder and leaves out its
        // subfolders.
        for (const char* part : {"Levels/Parts", "Materials"}) fs::copy(packaged / part, folder / part);
        for (const char* file : {"Levels/Level_31.json", "Levels/Level_36.json"})
            fs::copy_file(packaged / file, folder / file);
    }
    std::string Read(const char* file) { return store_test::ReadBytes(folder / file); }

    store_test::TempFolder folder;
};

TEST_F(LevelsRebuild, ThePackagedFilesHoldTheValuesTheRebuildComputesAndItPrintsOneLinePerLevel) {
    std::string before31 = Read("Levels/Level_31.json"), before36 = Read("Levels/Level_36.json");
    Printed printed = Capture([&] { return authoring::RebuildLevels(folder.Path(), {"31"}); });
    EXPECT_EQ(printed.result, 0);
    // Equal bytes mean that both the stored values and the way the JSON is written match the
    // rebuild. A packaged level that is edited without being rebuilt afterwards fails here.
    EXPECT_EQ(Read("Levels/Level_31.json"), before31);
    // No names: every level file of the folder.
    Printed every = Capture([&] { return authoring::RebuildLevels(folder.Path(), {}); });
    EXPECT_EQ(every.result, 0);
    EXPECT_EQ(Read("Levels/Level_31.json"), before31);
    EXPECT_EQ(Read("Levels/Level_36.json"), before36);

    // Only the command's own lines: the level code's debug lines ("distance: ...") stay off.
    const std::regex line(R"(Level_3[16]: \d+ points, \d+\.\d\d s, 20 bonus steps)");
    // Both streams are joined, so a stray debug line on either one breaks the line count or the
    // pattern.
    std::vector<std::string> lines = Lines(printed.out + printed.err);
    std::vector<std::string> everyLine = Lines(every.out + every.err);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(everyLine.size(), 2u);
    lines.insert(lines.end(), everyLine.begin(), everyLine.end());
    // The whole line has to match the pattern, so extra text before or after it fails too.
    for (const std::string& text : lines) EXPECT_TRUE(std::regex_match(text, line)) << text;
}

/// A small level: a 40 long straight track over ground, raised ground 1.5 high from z 20 to 30 and,
/// when asked, a wall as high at its front edge. Its stored values are the rebuild's.
nlohmann::json SmallLevel(bool frontWall) {
    using nlohmann::json;
    auto point = [](int id, float z) {
        return json{{"name", "Point"}, {"id", id}, {"transform", {{"position", {0, 0, z}}}}};
    };
    // The position is the middle of the box and the scale its size. Ground at y -0.5 with height 1
    // has its top at 0, and RaisedGround at y 0.75 with height 1.5 reaches from 0 to 1.5.
    auto box = [](const char* name, const char* tag, float y, float z, json scale, bool trigger) {
        return json{{"name", name},
                    {"tag", tag},
                    {"transform", {{"position", {0, y, z}}, {"scale", scale}}},
                    {"components", {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", trigger}}}}}}};
    };
    // The refs 3 and 4 name the ids of the two points below, and the level's own ref 2 names this
    // way. Changing an id means changing its ref.
    json children = {
        {{"name", "Way1"},
         {"id", 2},
         {"components", {{{"type", "Way"}, {"fields", {{"listPoints", {{{"ref", 3}}, {{"ref", 4}}}}}}}}},
         {"children", {point(3, 0), point(4, 40)}}},
        box("Ground", "land", -0.5f, 20, {4, 1, 50}, false),
        box("RaisedGround", "land", 0.75f, 25, {4, 1.5f, 10}, false)};
    // At z 19.75 and 0.5 deep, the wall fills z 19.5 to 20 and ends exactly where the raised
    // ground starts, with the same top of 1.5.
    if (frontWall) children.push_back(box("FrontWall", "wall", 0.75f, 19.75f, {4, 1.5f, 0.5f}, true));
    json level = {{"name", "Level_t"},
                  {"id", 1},
                  {"components", {{{"type", "Level"}, {"fields", {{"ways", {{{"ref", 2}}}}}}}}},
                  {"children", children}};
    return {{"objects", {level}}};
}

/// Whether one of the lines is `line`.
bool HasLine(const std::string& text, const std::string& line) {
    // Compares whole lines, so a message that merely contains the wanted text does not count.
    std::vector<std::string> lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(LevelsRebuild, TheCheckReportsGroundMetFromTheSideAndStaleValuesAndWritesNothing) {
    struct Case {
        const char* name;
        bool frontWall;
        bool stale;
        std::vector<std::string> problems;
    };
    // The z in the message is the front edge of the raised ground: middle 25 less half of its
    // depth of 10 gives 20.
    const std::string sideEntry =
        "Level_t: \"RaisedGround\" (top 1.50) is met from the side at x 0.00, z 20.00 "
        "by a runner at height 0.00, with no wall in front";
    const std::string stale =
        "Level_t: the stored points, duration or bonus steps are not the computed ones "
        "(stackrise levels rebuild t rewrites them)";
    // The small level has no staircase creator, so this problem is expected in each case. That is
    // why even the case with a wall in front ends with result 1.
    const std::string noStaircase = "Level_t: the bonus staircase has no steps";
    // Not played (no trial is given), a map outside the level order gets its file checks only.
    const Case cases[] = {
        {"a wall in front", true, false, {noStaircase}},
        {"raised ground with no wall in front", false, false, {sideEntry, noStaircase}},
        {"stale values", true, true, {stale, noStaircase}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store_test::WriteBytes(folder / "Levels/Level_t.json", SmallLevel(c.frontWall).dump());
        // A stale case keeps the file as SmallLevel made it, without points or duration. The
        // others are rebuilt first, so that the stale message cannot appear among their problems.
        if (!c.stale) {
            ASSERT_EQ(authoring::RebuildLevels(folder.Path(), {"t"}), 0);
        }
        // Read after the rebuild, so the later comparison shows only what the check itself did to
        // the file.
        std::string before = Read("Levels/Level_t.json");
        Printed printed = Capture([&] { return authoring::CheckLevels(folder.Path(), {"t"}, {}); });
        EXPECT_EQ(printed.result, 1);
        // The full list is compared, so an additional problem or another order fails as well.
        EXPECT_EQ(Lines(printed.err), c.problems);
        EXPECT_TRUE(HasLine(printed.out, "1 maps: 0 ok, 1 failed, 0 missing")) << printed.out;
        EXPECT_EQ(Read("Levels/Level_t.json"), before);
    }
}

TEST_F(LevelsRebuild, TheCheckOfTheOrderSkipsMapsWithoutAFileUnlessEveryOneIsRequired) {
    // Only maps 31 and 36 are in the folder; not played, they pass the checks of their files.
    Printed order = Capture([&] { return authoring::CheckLevels(folder.Path(), {}, {}); });
    EXPECT_EQ(order.result, 0) << order.err;
    // The numbers cover the whole level order: the 2 files in the folder and 34 missing ones make
    // 36.
    EXPECT_TRUE(HasLine(order.out, "36 maps: 2 ok, 0 failed, 34 missing")) << order.out;
    EXPECT_TRUE(HasLine(order.err, "Level_32: missing: no level file for position 2; skipped")) << order.err;

    authoring::CheckOptions every;
    // Turns a missing map from a skipped one into a failure, which changes the result from 0 to 1
    // and the end of its line.
    every.requireAll = true;
    Printed required = Capture([&] { return authoring::CheckLevels(folder.Path(), {}, every); });
    EXPECT_EQ(required.result, 1);
    EXPECT_TRUE(HasLine(required.err, "Level_32: missing: no level file for position 2; a failure"))
        << required.err;

    // A map asked for by name is required even with the default options, so 32 is a failure here
    // without requireAll.
    Printed named = Capture([&] { return authoring::CheckLevels(folder.Path(), {"32", "../31"}, {}); });
    EXPECT_EQ(named.result, 1);
    EXPECT_TRUE(HasLine(named.err, "Level_32: missing: no level file for position 2; a failure"))
        << named.err;
    // Searched as a part of the output, since only this piece of the message is fixed by the test.
    EXPECT_NE(named.err.find("Level_../31: map name \"../31\" is refused"), std::string::npos) << named.err;
}

TEST_F(LevelsRebuild, AStaleFileGetsItsValuesBackAndABadNameFailsAndTouchesNothing) {
    std::string packaged = Read("Levels/Level_31.json");
    std::string stale = packaged;
    std::size_t duration = stale.find("\"duration\": ");
    ASSERT_NE(duration, std::string::npos);
    // The replaced text is 12 characters long and the new one adds a digit 1 in front of the
    // number, so a stored 15 would become 115. The file stays valid JSON with a wrong duration.
    stale.replace(duration, 12, "\"duration\": 1");
    store_test::WriteBytes(folder / "Levels/Level_31.json", stale);

    // One bad name makes the whole result 1, yet the good name in the same call is still rebuilt,
    // as the next comparison shows.
    EXPECT_EQ(authoring::RebuildLevels(folder.Path(), {"31", "99", "../31"}), 1);
    EXPECT_EQ(Read("Levels/Level_31.json"), packaged);
    EXPECT_FALSE(fs::exists(folder / "Levels/Level_99.json"));
}

TEST(LevelsRebuildEmpty, AFolderWithoutLevelFilesFails) {
    store_test::TempFolder empty;
    // With no names the rebuild takes the level files it finds, and finding none counts as a
    // failure, not as an empty success.
    EXPECT_EQ(authoring::RebuildLevels(empty.Path(), {}), 1);
}

}  // namespace
