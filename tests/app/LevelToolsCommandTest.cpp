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

/// A copy of the packaged assets whose map 31 has its first wall raised far beyond any stock.
std::filesystem::path AssetsWithAnUnwinnableWall(const TempFolder& folder) {
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::copy(std::getenv("STACKRISE_ASSETS"), assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / "Levels/Level_31.json";
    json level = json::parse(ReadText(file));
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
    raise(level["objects"]);
    EXPECT_TRUE(raised) << "map 31 has a wall";
    std::ofstream(file) << level.dump();
    return assets;
}

TEST(LevelsCheckCommand, ThePackagedMapsPassAndTheirJsonRowsHoldTheTableColumns) {
    TempFolder folder;
    app_test::Run run =
        Stackrise(folder, {"levels", "check", "31", "36", "--json", (folder / "rows.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("2 maps: 2 ok, 0 failed, 0 missing"), std::string::npos) << run.output;
    json rows = json::parse(ReadText(folder / "rows.json"));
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
        double parts = 0;
        for (const auto& [name, value] : row["difficultyParts"].items()) parts += value.get<double>();
        EXPECT_NEAR(parts, row["difficulty"].get<double>(), 0.05);
    }
    EXPECT_EQ(rows[0]["map"], "31");
    EXPECT_EQ(rows[0]["positions"], json::array({1}));
    EXPECT_EQ(rows[1]["positions"], json::array({6}));
}

TEST(LevelsCheckCommand, AMapTheAutoplayerCannotWinFailsWithALineSayingSo) {
    TempFolder folder;
    ScopedEnvironment assets("STACKRISE_ASSETS", AssetsWithAnUnwinnableWall(folder).string());
    app_test::Run run =
        Stackrise(folder, {"levels", "check", "31", "--json", (folder / "rows.json").string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Level_31: the autoplayer does not win it at position 1 (lost after"),
              std::string::npos)
        << run.output;
    json rows = json::parse(ReadText(folder / "rows.json"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["status"], "failed");
    EXPECT_EQ(rows[0]["bot"], "lost");
}

/// The width and height a PNG file's header gives; zeros when it is not a PNG.
glm::ivec2 PngSize(const std::filesystem::path& file) {
    std::string bytes = ReadText(file);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return glm::ivec2(0);
    auto word = [&](std::size_t at) {
        int value = 0;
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
        std::filesystem::remove(out);
        app_test::Run run = Stackrise(folder, c.args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(PngSize(out), c.size);
    }
    std::filesystem::remove(out);
    app_test::Run missing = Stackrise(folder, {"levels", "draw", "99", "--out", out});
    EXPECT_EQ(missing.exitCode, 1);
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
        for (const char* option : c.options)
            EXPECT_NE(run.output.find(option), std::string::npos) << option << "\n" << run.output;
    }
}

}  // namespace
