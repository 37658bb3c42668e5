/*
 * Builds level files from plans in a temporary assets folder and compares them with the shipped
 * ones, then feeds the build broken plans and folders. The fixture starts with plans, parts and
 * materials but no level files, so a level file found after a build was made by that build or
 * written by the test. The failure tests check the same promise from several sides: the result is
 * 1, the error names the file, and a level file that was there before keeps its bytes while one
 * that was not there does not appear.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AssetsCopy.h"
#include "CapturedOutput.h"
#include "authoring/LevelBuild.h"
#include "engine/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::Capture;
using testing_support::Lines;
using testing_support::Printed;

using authoring_test::PackagedAssets;

/// An assets folder with the packaged plans, level parts and materials, and no level files.
class LevelBuild : public testing::Test {
protected:
    fs::path Level(const std::string& map) { return folder / ("Levels/Level_" + map + ".json"); }
    fs::path Plan(const std::string& map) { return folder / ("LevelPlans/" + map + ".json"); }

    authoring_test::AssetsCopy assets{{"Levels/Parts", "Materials", "LevelPlans"}};
    // Refers to a member of assets, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    store_test::TempFolder& folder = assets.folder;
};

TEST_F(LevelBuild, EveryPlanBuildsTheLevelFileThatIsShipped) {
    std::vector<std::string> maps;
    // The extension is tested because the plans folder also holds a README.md, which is not a
    // plan.
    for (const auto& entry : fs::directory_iterator(folder / "LevelPlans"))
        if (entry.path().extension() == ".json") maps.push_back(entry.path().stem().string());
    // Without this an empty plans folder would let the loop below pass without comparing anything.
    ASSERT_FALSE(maps.empty());
    Printed printed = Capture([&] { return authoring::BuildLevels(folder.Path(), {}); });
    ASSERT_EQ(printed.result, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(Lines(printed.out).size(), maps.size()) << printed.out;
    for (const std::string& map : maps) {
        SCOPED_TRACE(map);
        // Compared byte by byte, so a change to the builder, to a part or to a plan that alters
        // the output also needs the shipped level files built again.
        EXPECT_EQ(store_test::ReadBytes(Level(map)),
                  store_test::ReadBytes(PackagedAssets() / ("Levels/Level_" + map + ".json")))
            << "levels build " << map << " no longer makes the shipped file";
    }
}

TEST_F(LevelBuild, APlanWithAnErrorGetsOneLineNamingFileSectionAndFieldAndNoLevelFile) {
    // The cases below search for exact pieces of this plan, including its spacing and section
    // numbers. Editing plan 32 can therefore mean adapting the cases.
    const std::string good = store_test::ReadBytes(Plan("32"));
    struct Case {
        const char* name;
        /// Replaces the first `from` of the plan by `to`.
        std::string from, to;
        /// Parts of the one error line, after the file's name.
        std::vector<std::string> says;
    };
    // Each replacement hits the first match in the plan. In "finish not last" a finish goes in
    // before the first gap and takes its number, 1. The value 1e400 is well-formed JSON but larger
    // than the greatest double, about 1.8e308, so the parser itself rejects it.
    const Case cases[] = {
        {"unknown kind",
         "\"kind\": \"climb\"",
         "\"kind\": \"slide\"",
         {"section 6 (slide)", "field \"kind\"", "unknown section kind \"slide\""}},
        {"missing field",
         "\"kind\": \"wall\", \"height\": 1.5",
         "\"kind\": \"wall\"",
         {"section 11 (wall)", "field \"height\"", "missing"}},
        {"out of range",
         "\"height\": 1.5",
         "\"height\": 40",
         {"section 6 (climb)", "field \"height\"", "40 is outside 0.5 to 8"}},
        {"wrong type",
         "\"count\": 6",
         "\"count\": \"six\"",
         {"section 2 (stairs)", "field \"count\"", "\"six\" is not a number"}},
        {"unknown field",
         "\"count\": 6",
         "\"count\": 6, \"colour\": 2",
         {"section 2 (stairs)", "field \"colour\"", "not a field of stairs"}},
        {"finish not last",
         "{\"kind\": \"gap\"",
         "{\"kind\": \"finish\"}, {\"kind\": \"gap\"",
         {"section 1 (finish)", "field \"kind\"", "only the last section is a finish"}},
        {"bad JSON", "\"sections\": [", "\"sections\": [[", {"not valid JSON", "parse error"}},
        {"number beyond a double",
         "\"height\": 1.5",
         "\"height\": 1e400",
         {"not valid JSON", "number overflow"}},
    };
    // The round without a level file has to run first, because the second round writes one and
    // leaves it in the folder, where the check that no file exists would then fail.
    for (bool existing : {false, true}) {
        const std::string before = "{\"objects\": []}\n";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (existing ? ", over an existing level file" : ""));
            // Starts from the good text again, so each case carries just its own error.
            std::string plan = good;
            std::size_t at = plan.find(c.from);
            // Stops the test when the searched text is gone from the plan, since replacing at npos
            // would throw.
            ASSERT_NE(at, std::string::npos) << c.from;
            plan.replace(at, c.from.size(), c.to);
            store_test::WriteBytes(Plan("32"), plan);
            if (existing) store_test::WriteBytes(Level("32"), before);
            Printed printed = Capture([&] { return authoring::BuildLevels(folder.Path(), {"32"}); });
            EXPECT_EQ(printed.result, 1);
            EXPECT_EQ(printed.out, "");
            std::vector<std::string> lines = Lines(printed.err);
            // Asserted, because the checks below read the first line.
            ASSERT_EQ(lines.size(), 1u) << printed.err;
            EXPECT_TRUE(lines[0].starts_with(Plan("32").string() + ": ")) << lines[0];
            for (const std::string& part : c.says)
                EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0];
            if (existing)
                EXPECT_EQ(store_test::ReadBytes(Level("32")), before);
            else
                EXPECT_FALSE(fs::exists(Level("32")));
        }
    }
}

TEST_F(LevelBuild, ALevelWhoseRebuildFailsIsPutBackAndAMissingPlanFails) {
    // Without the bonus step's template the rebuild of a built level cannot lay out the staircase.
    fs::remove_all(folder / "Levels/Parts");
    const std::string before = "{\"objects\": []}\n";
    store_test::WriteBytes(Level("31"), before);
    // The three maps fail in different states: 31 has an older file that must come back, 32 has
    // none and must not leave one, and 99 has no plan at all.
    Printed printed = Capture([&] { return authoring::BuildLevels(folder.Path(), {"31", "32", "99"}); });
    EXPECT_EQ(printed.result, 1);
    EXPECT_EQ(store_test::ReadBytes(Level("31")), before);
    EXPECT_FALSE(fs::exists(Level("32")));
    EXPECT_FALSE(fs::exists(Level("99")));
    EXPECT_NE(printed.err.find("LevelPlans/99.json: cannot be read"), std::string::npos) << printed.err;
}

TEST_F(LevelBuild, ALevelFileThatCannotBeWrittenGetsOneLine) {
    // A file where the Levels folder should be: nothing can be written under it.
    fs::remove_all(folder / "Levels");
    // A regular file now has the folder's name, so opening a path below it fails whatever the
    // user's rights are.
    store_test::WriteBytes(folder / "Levels", "not a folder");
    Printed printed = Capture([&] { return authoring::BuildLevels(folder.Path(), {"32"}); });
    EXPECT_EQ(printed.result, 1);
    // Comparing the whole list also shows that no second message follows from the same failure.
    EXPECT_EQ(Lines(printed.err), std::vector<std::string>{Level("32").string() + ": cannot be written"});
    EXPECT_EQ(store_test::ReadBytes(folder / "Levels"), "not a folder");
}

}  // namespace
