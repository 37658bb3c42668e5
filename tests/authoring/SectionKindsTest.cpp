/*
 * Builds a one-section plan for the section kinds, checks the level and counts the tagged, named
 * or moving objects that came out of it, then compares the list of kinds with the help text and
 * with the plan format's README. The registered list of kinds drives the closing loops, so a new
 * kind fails until it has a build case, help lines and a README row. Building comes before
 * checking and counting, as both read the level file that the build wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetsCopy.h"
#include "CapturedOutput.h"
#include "authoring/LevelBuild.h"
#include "authoring/LevelReports.h"
#include "authoring/SectionKinds.h"
#include "engine/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Capture;
using testing_support::Printed;

using authoring_test::PackagedAssets;

/// How many objects of a level file carry a tag ("tag:wall"), a name ("name:RaisedGround") or a
/// component ("component:UpDownCube"), leaving out the decorations beside the track.
int Count(const json& node, const std::string& what) {
    // Counts the node itself and then its children, going down through the tree. An array adds up
    // its entries, so the list of objects can be passed in directly.
    int n = 0;
    if (node.is_object()) {
        // Returns before the children are visited, so everything below a Props object is left out
        // too.
        if (node.value("name", "") == "Props") return 0;
        // Splits at the first colon: "tag:wall" gives the key "tag" and the value "wall". Names
        // must be equal in full, so "name:Coin" does not count CoinOver.
        std::string key = what.substr(0, what.find(':')), value = what.substr(what.find(':') + 1);
        if (key == "tag" && node.value("tag", "") == value) ++n;
        if (key == "name" && node.value("name", "") == value) ++n;
        // Adds one for each matching component, so an object with two of the same type counts
        // twice.
        if (key == "component" && node.contains("components"))
            for (const json& c : node["components"]) n += c.value("type", "") == value;
        if (node.contains("children"))
            for (const json& child : node["children"]) n += Count(child, what);
    } else if (node.is_array()) {
        for (const json& child : node) n += Count(child, what);
    }
    return n;
}

/// A plan of one section between a row of stairs and the finish, built in an assets folder of its
/// own; every kind keeps the ground rule that `levels check` enforces.
class SectionKindPlan : public testing::Test {
protected:
    /// The built level file, or null (with the failure recorded) when the build or check fails.
    json Build(const json& section) {
        // The ten stairs in front give the runner something to pay for walls with, and they are
        // the first 10 in the StairBlock counts below.
        json plan = {
            {"sections", {{{"kind", "stairs"}, {"count", 10}}, section, {{"kind", "finish"}}}},
            {"colours",
             {{{"wall", {1, 0, 0}}, {"land", {0, 1, 0}}, {"highlight", {1, 1, 1}}, {"rim", {0, 0, 0}}}}},
            {"flyAround", {{-10, 10, 0}, {0, 20, 10}, {10, 10, 0}}}};
        store_test::WriteBytes(folder / "LevelPlans/t.json", plan.dump());
        Printed built = Capture([&] { return authoring::BuildLevels(folder.Path(), {"t"}); });
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_EQ(built.result, 0) << built.err;
        // Runs even after a failed build, so the messages of both steps are recorded.
        Printed checked = Capture([&] { return authoring::CheckLevels(folder.Path(), {"t"}); });
        EXPECT_EQ(checked.result, 0) << checked.err;
        // Only a failed build gives null. After a failed check the level is still returned, so its
        // objects are counted as well.
        if (built.result != 0) return nullptr;
        return json::parse(store_test::ReadBytes(folder / "Levels/Level_t.json"));
    }

    // The packaged plans are not copied, but AssetsCopy creates an empty LevelPlans folder, which
    // is where Build writes its plan.
    authoring_test::AssetsCopy assets{{"Levels/Parts", "Materials"}};
    store_test::TempFolder& folder = assets.folder;
};

TEST_F(SectionKindPlan, EveryKindPlacesWhatItPromises) {
    struct Case {
        json section;
        /// Objects of the built level beyond those of the stairs and the finish around it.
        std::vector<std::pair<std::string, int>> holds;
    };
    // In sums such as 10 + 4 + 10 the outer tens are the stairs in front and the blocks of the
    // finish, and the middle number is the section's own. The gap case expects no walls at all,
    // which shows that the surroundings add none and that wall counts need no such allowance.
    // Where a field is left out, the count rests on its default: movingPickups without a count
    // makes 3.
    const Case cases[] = {
        {{{"kind", "gap"}, {"length", 5}}, {{"tag:wall", 0}}},
        {{{"kind", "stairs"}, {"count", 4}}, {{"name:StairBlock", 10 + 4 + 10}}},
        {{{"kind", "coins"}, {"count", 5}}, {{"name:Coin", 5}}},
        {{{"kind", "wall"}, {"height", 3}, {"power", "x2"}},
         {{"tag:wall", 1}, {"tag:x2", 1}, {"name:CoinOver", 2}}},
        {{{"kind", "climb"}, {"height", 3}}, {{"tag:wall", 1}, {"name:StairBlock", 10 + 6 + 10}}},
        {{{"kind", "wallStairs"}, {"walls", {2, 3, 4}}}, {{"tag:wall", 3}}},
        {{{"kind", "movingWall"}, {"height", 4}, {"sink", 2}},
         {{"tag:wall", 1}, {"component:UpDownCube", 1}}},
        {{{"kind", "gravityWall"}, {"height", 3}}, {{"tag:wall", 1}, {"tag:gravitypoint", 1}}},
        {{{"kind", "gauntlet"}, {"walls", {1, 2, 2, 3}}},
         {{"tag:wall", 4}, {"name:StairBlock", 10 + 9 + 10}}},
        // Front wall and the wall on top.
        {{{"kind", "raised"}, {"height", 2}, {"wall", 1}},
         {{"name:RaisedGround", 1}, {"name:FrontWall", 1}, {"tag:wall", 2}, {"tag:gravitypoint", 1}}},
        // Up to 2, up to 4, down to 2: two rises with their walls, a drop after 4 and one at the end.
        {{{"kind", "terraces"}, {"heights", {2, 4, 2}}, {"stairs", 4}},
         {{"name:RaisedGround", 3}, {"name:FrontWall", 2}, {"tag:gravitypoint", 2}}},
        {{{"kind", "ledges"}, {"height", 3}, {"stairs", 6}},
         {{"name:RaisedGround", 2}, {"name:FrontWall", 2}, {"tag:gravitypoint", 2}}},
        {{{"kind", "corner"}, {"turn", "left"}}, {{"tag:rotateLeft", 1}, {"tag:rotateRight", 0}}},
        {{{"kind", "sBend"}, {"turn", "right"}, {"length", 14}},
         {{"tag:rotateLeft", 1}, {"tag:rotateRight", 1}, {"name:Coin", 4}}},
        {{{"kind", "speedZone"}}, {{"tag:maxspeed", 1}}},
        {{{"kind", "power"}, {"power", "through"}}, {{"tag:through", 1}}},
        {{{"kind", "magnetField"}, {"rows", 5}}, {{"tag:magnet", 1}, {"name:Coin", 10}}},
        {{{"kind", "x2Coins"}, {"count", 7}}, {{"tag:x2", 1}, {"name:Coin", 7}}},
        {{{"kind", "throughRun"}, {"walls", {3, 4, 5}}}, {{"tag:through", 1}, {"tag:wall", 3}}},
        {{{"kind", "movingPickups"}, {"motion", "slide"}, {"count", 2}}, {{"component:MoveHorizontal", 2}}},
        {{{"kind", "movingPickups"}, {"motion", "bob"}, {"carries", "stair"}},
         {{"component:UpDownCube", 3}, {"name:StairBlock", 10 + 3 + 10}}},
        {{{"kind", "movingPickups"}, {"motion", "spin"}}, {{"name:Carrier_spin", 3}, {"name:Coin", 6}}},
        {{{"kind", "movingPickups"}, {"motion", "circle"}}, {{"component:RadiusMoving", 3}}},
    };
    std::set<std::string> covered;
    // The cases share one folder and one map name, so each build replaces the plan and the level
    // of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.dump());
        // Noted before the build, so a kind whose build fails is not reported a second time as
        // having no case.
        covered.insert(c.section["kind"].get<std::string>());
        json level = Build(c.section);
        if (level.is_null()) continue;
        for (const auto& [what, count] : c.holds) EXPECT_EQ(Count(level["objects"], what), count) << what;
    }
    for (const authoring::SectionKind& kind : authoring::SectionKinds()) {
        // The finish has no case of its own because Build ends each plan with one, and a finish is
        // accepted only as the last section.
        if (kind.name == std::string(authoring::finishKind)) continue;
        EXPECT_TRUE(covered.count(kind.name)) << kind.name;
    }
}

TEST(SectionKinds, TheHelpGivesEveryKindWithItsFieldsRangesAndDefaults) {
    std::string help = authoring::DescribeSectionKinds();
    // These fixed texts pin the format for one kind line and three sorts of field: a range with a
    // default, a choice of words without one, and a list of numbers.
    EXPECT_NE(help.find("climb: a row of stairs that pays for the wall after it"), std::string::npos) << help;
    EXPECT_NE(help.find("    before (0 to 5, default 5): room before the corner\n"), std::string::npos)
        << help;
    EXPECT_NE(help.find("    turn (\"left\", \"right\"): which way\n"), std::string::npos) << help;
    EXPECT_NE(help.find("    walls (0.5 to 8, a list): the heights of the walls, in order\n"),
              std::string::npos)
        << help;
    for (const authoring::SectionKind& kind : authoring::SectionKinds()) {
        EXPECT_NE(help.find(std::string(kind.name) + ": "), std::string::npos) << kind.name;
        // The four spaces in front and the bracket behind tie the match to a field line, so the
        // same word inside a description does not pass. The search covers the whole help, not just
        // the part of this kind.
        for (const authoring::SectionField& field : kind.fields)
            EXPECT_NE(help.find("    " + std::string(field.name) + " ("), std::string::npos) << field.name;
    }
}

TEST(SectionKinds, ThePlanFormatsReadmeDescribesEveryKindAndItsFields) {
    // If the README cannot be opened, the list of rows stays empty and the first kind fails with
    // the message about a missing row.
    std::ifstream in(PackagedAssets() / "LevelPlans/README.md");
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    for (const authoring::SectionKind& kind : authoring::SectionKinds()) {
        SCOPED_TRACE(kind.name);
        // The closing backquote belongs to the search, so the row of wallStairs is not taken for
        // the row of wall.
        std::string start = "| `" + std::string(kind.name) + "` |";
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const std::string& r) { return r.starts_with(start); });
        // Has to stop the test, since the loop below reads through row and there is nothing to
        // read at the end of the list.
        ASSERT_NE(row, rows.end()) << "no row for the kind";
        // Fields must stand in backquotes in the same row as their kind; a mention elsewhere in
        // the README does not count.
        for (const authoring::SectionField& field : kind.fields)
            EXPECT_NE(row->find("`" + std::string(field.name) + "`"), std::string::npos) << field.name;
    }
}

}  // namespace
