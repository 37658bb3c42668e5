/*
 * Runs the program's `levels` subcommands and judges them by exit code, printed output and the
 * JSON or PNG files they leave. Tests that need a different map copy the packaged assets into a
 * temporary folder, edit the JSON there and point STACKRISE_ASSETS at the copy before starting the
 * command. Results come back through files whose names are reused between runs, so a row is parsed
 * before the next run and an old picture is removed first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "StackriseProcess.h"

namespace {

using app_test::ReadText;
using app_test::ScopedEnvironment;
using app_test::Stackrise;
using nlohmann::json;
using store_test::TempFolder;

/// A copy of the packaged assets whose map 31 is changed by `change` (on its object tree).
std::filesystem::path AssetsWithMap31(const TempFolder& folder, const std::function<void(json&)>& change) {
    const std::filesystem::path assets = folder / "assets";
    // STACKRISE_ASSETS must be set before this runs, and it names the folder to copy from.
    std::filesystem::copy(std::getenv("STACKRISE_ASSETS"), assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / "Levels/Level_31.json";
    json level = json::parse(ReadText(file));
    // The callback edits the tree inside `level` by reference, so the dump below holds its
    // changes.
    change(level["objects"]);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a command reads it.
    std::ofstream(file) << level.dump();
    return assets;
}

/// Raises the first wall far beyond any stock.
void RaiseTheFirstWall(json& objects) {
    // Shared by the whole recursion: a node is tested before its children, and after the first hit
    // the walk goes on without changing another wall.
    bool raised = false;
    std::function<void(json&)> raise = [&](json& nodes) {
        for (json& node : nodes) {
            if (!raised && node.value("tag", "") == "wall") {
                node["transform"]["position"][1] = 40.0;
                node["transform"]["scale"][1] = 80.0;
                raised = true;
            }
            if (node.contains("children")) raise(node["children"]);
        }
    };
    raise(objects);
    EXPECT_TRUE(raised) << "map 31 has a wall";
}

/// Stores a track time that is not the computed one.
void StaleDuration(json& objects) {
    // Looks only at the components of the first top-level object. If none has the type "Level",
    // nothing changes and the case fails later on its expected exit code.
    for (json& component : objects[0]["components"])
        if (component["type"] == "Level") component["fields"]["duration"] = 1.0;
}

TEST(LevelsCheckCommand, ThePackagedMapsPassAndTheirJsonRowsHoldTheTableColumns) {
    TempFolder folder;
    app_test::Run run =
        Stackrise(folder, {"levels", "check", "31", "36", "--json", (folder / "rows.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("2 maps: 2 ok, 0 failed, 0 missing"), std::string::npos) << run.output;
    json rows = json::parse(ReadText(folder / "rows.json"));
    // Stops here on a wrong count, since the lines after the loop index rows 0 and 1.
    ASSERT_EQ(rows.size(), 2u);
    for (const json& row : rows) {
        SCOPED_TRACE(row.dump());
        for (const char* column :
             {"map", "positions", "stairStep", "length", "walls", "tightestMargin", "difficulty",
              "difficultyParts", "bot", "bonusStep", "noInput", "status", "problems"})
            EXPECT_TRUE(row.contains(column)) << column;
        EXPECT_EQ(row["status"], "ok");
        EXPECT_EQ(row["bot"], "won");
        EXPECT_EQ(row["noInput"], "lost");
        EXPECT_GE(row["bonusStep"].get<int>(), 2);
        EXPECT_EQ(row["stairStep"], 1.5);
        EXPECT_GT(row["walls"].get<int>(), 0);
        // The named parts have to add up to the difficulty, within 0.05.
        double parts = 0;
        for (const auto& [name, value] : row["difficultyParts"].items()) parts += value.get<double>();
        EXPECT_NEAR(parts, row["difficulty"].get<double>(), 0.05);
    }
    EXPECT_EQ(rows[0]["map"], "31");
    EXPECT_EQ(rows[0]["positions"], json::array({1}));
    EXPECT_EQ(rows[1]["positions"], json::array({6}));
}

TEST(LevelsCheckCommand, AChangedMapFailsWithALineSayingWhy) {
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        // Part of the expected output, found as a substring; the first case ends at "(lost after"
        // so that what follows may vary.
        std::string line;
        /// The autoplayer's result, when the change decides it.
        std::string bot;
    };
    const Case cases[] = {
        {"an unwinnable wall", RaiseTheFirstWall,
         "Level_31: the autoplayer does not win it at position 1 (lost after", "lost"},
        {"a stale stored value", StaleDuration,
         "Level_31: the stored points, duration or bonus steps are not the computed ones (stackrise levels "
         "rebuild 31 "
         "rewrites them)",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The argument is evaluated before the variable is set, so the copy is made from the
        // folder that STACKRISE_ASSETS named until then.
        ScopedEnvironment assets("STACKRISE_ASSETS", AssetsWithMap31(folder, c.change).string());
        app_test::Run run =
            Stackrise(folder, {"levels", "check", "31", "--json", (folder / "rows.json").string()});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("1 maps: 0 ok, 1 failed, 0 missing"), std::string::npos) << run.output;
        json rows = json::parse(ReadText(folder / "rows.json"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["status"], "failed");
        // The stale duration case leaves `bot` empty, so its row may hold either result.
        if (!c.bot.empty()) {
            EXPECT_EQ(rows[0]["bot"], c.bot);
        }
    }
}

// A designer edits a plan and rebuilds: the level file follows the plan, and the level plays as
// changed (the check's autoplayer run meets the new walls on the longer track).
TEST(LevelsBuildCommand, AnEditedPlanRebuiltPlaysChanged) {
    TempFolder folder;
    // The empty change leaves the map's content as it was; the copy is needed because the test
    // overwrites a plan.
    ScopedEnvironment assets("STACKRISE_ASSETS", AssetsWithMap31(folder, [](json&) {}).string());
    // Both calls write the same rows.json, so the row is returned by value and `before` outlives
    // the second check.
    auto rowOf31 = [&] {
        app_test::Run run =
            Stackrise(folder, {"levels", "check", "31", "--json", (folder / "rows.json").string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return json::parse(ReadText(folder / "rows.json")).at(0);
    };
    json before = rowOf31();
    const std::filesystem::path plan = folder / "assets/LevelPlans/31.json";
    json edited = json::parse(ReadText(plan));
    auto& sections = edited["sections"];
    // Goes in before the third section, so the plan needs at least two. Each climb is expected to
    // add one wall, hence the + 2 below.
    sections.insert(sections.begin() + 2,
                    {{{"kind", "climb"}, {"height", 1}}, {{"kind", "climb"}, {"height", 1}}});
    std::ofstream(plan) << edited.dump(2);

    app_test::Run built = Stackrise(folder, {"levels", "build", "31"});
    // Without a successful build the second check would only measure the old level again.
    ASSERT_EQ(built.exitCode, 0) << built.output;
    json after = rowOf31();
    EXPECT_EQ(after["walls"], before["walls"].get<int>() + 2);
    EXPECT_GT(after["length"].get<double>(), before["length"].get<double>());
    EXPECT_EQ(after["bot"], "won");
    EXPECT_NE(after["difficulty"], before["difficulty"]);
}

/// The width and height a PNG file's header gives; zeros when it is not a PNG.
glm::ivec2 PngSize(const std::filesystem::path& file) {
    std::string bytes = ReadText(file);
    // The length test comes first because the reads below reach byte 23: 8 signature bytes, a
    // 4-byte chunk length, "IHDR" at 12, the width at 16 and the height at 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return glm::ivec2(0);
    auto word = [&](std::size_t at) {
        int value = 0;
        // Big-endian: 00 00 06 40 gives 6 * 256 + 64 = 1600. The cast matters where char is
        // signed: in 02 BC the last byte would count as -68 and give 444 instead of 700.
        for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

TEST(LevelsPictures, DrawAndReportWriteAPngOfTheirSizeAndABadMapGetsOneLine) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        glm::ivec2 size;
    };
    TempFolder folder;
    const std::string out = (folder / "picture.png").string();
    const Case cases[] = {
        {"a shipped map", {"levels", "draw", "36", "--out", out}, {1600, 1000}},
        {"the chart of the order", {"levels", "report", "--out", out}, {1400, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write the same file, so a picture left by the first could otherwise pass for
        // the second's. Removing a file that does not exist is no error.
        std::filesystem::remove(out);
        app_test::Run run = Stackrise(folder, c.args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(PngSize(out), c.size);
    }
    // Clears the last picture, so that the final check speaks of the failed draw alone.
    std::filesystem::remove(out);
    app_test::Run missing = Stackrise(folder, {"levels", "draw", "99", "--out", out});
    EXPECT_EQ(missing.exitCode, 1);
    // Compares the whole output, so an extra line would fail the test too.
    EXPECT_EQ(missing.output, "levels draw: Level_99: no level file\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(LevelsTools, EachCommandsHelpNamesItsOptions) {
    struct Case {
        const char* command;
        std::vector<const char*> options;
    };
    const Case cases[] = {
        {"check", {"--json", "--require-all", "MAP"}}, {"draw", {"--out", "MAP"}}, {"report", {"--out"}}};
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        app_test::Run run = Stackrise(folder, {"levels", c.command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        // Options are looked for as plain substrings of the help, with MAP standing for the
        // positional argument.
        for (const char* option : c.options)
            EXPECT_NE(run.output.find(option), std::string::npos) << option << "\n" << run.output;
    }
}

}  // namespace
