#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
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

TEST(LevelsCheckCommand, ItsHelpNamesItsOptions) {
    TempFolder folder;
    app_test::Run run = Stackrise(folder, {"levels", "check", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--json", "--require-all", "MAP"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option << "\n" << run.output;
}

}  // namespace
