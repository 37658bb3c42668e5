#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "StackriseProcess.h"

using app_test::ReadText;
using app_test::Stackrise;
using nlohmann::json;

namespace {

// Gives the hex digits after the first "state hash " in the output, or an empty string when there
// are none.
std::string StateHash(const std::string& output) {
    std::smatch m;
    static const std::regex hash(R"(state hash ([0-9a-f]+))");
    return std::regex_search(output, m, hash) ? m[1].str() : std::string();
}

// From the start-up scene through the login into six levels, as a new player on a new day (the
// daily reward of 200 comes with shown level 4, the rating popup with the win of level 3), spending
// 300 coins on a power-up whenever the start screen's grade panel shows and the balance pays it, and
// the same run repeated from its record.
TEST(BotSixLevels, AFreshStoreWinsAllSixLevelsEndsWithTheExpectedCoinsAndItsReplayEndsOnTheSameState) {
    store_test::TempFolder folder;
    const std::string record = (folder / "run.json").string();
    auto played = Stackrise(folder, {"sim", "--bot", "--levels", "6", "--date", "2026-05-04", "--data-dir",
                                     (folder / "first").string(), "--record", record, "--state",
                                     (folder / "first.json").string()});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    for (int level = 1; level <= 6; ++level) {
        std::regex line("level " + std::to_string(level) + ": position " + std::to_string(level) + ", map 3" +
                        std::to_string(level) + R"(, won on bonus step x\d+, [+-]\d+ coins \(balance \d+\))");
        EXPECT_TRUE(std::regex_search(played.output, line)) << "no won line for level " << level;
    }
    EXPECT_NE(played.output.find("summary: 6 levels (6 won, 0 lost), coins 0 -> 351"), std::string::npos)
        << played.output;
    EXPECT_NE(played.output.find("x real time"), std::string::npos);

    json first = json::parse(ReadText(folder / "first.json"));
    EXPECT_EQ(first["store"]["keyCoin"], 351);
    // Three steps (the first two levels show no grade panel), each to the lowest grade in table order.
    EXPECT_EQ(first["upgrades"]["grades"], json({{"magnet", 1}, {"x2", 1}, {"through", 1}}));
    EXPECT_EQ(first["store"]["keyLevelText"], 7);
    EXPECT_EQ(first["store"]["keyDayCount"], 1);
    EXPECT_EQ(first["store"]["keyRated"], 1) << "five stars on the rating popup of level 3";
    EXPECT_NE(played.output.find("eventname: rate_submit | rate_star: 5 | level_name: 3"), std::string::npos);
    EXPECT_EQ(first["level"]["mapName"], "37") << "the seventh position's map is loaded next";

    auto replayed = Stackrise(folder, {"sim", "--replay", record, "--data-dir", (folder / "second").string(),
                                       "--state", (folder / "second.json").string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(json::parse(ReadText(folder / "second.json")), first);
    ASSERT_FALSE(StateHash(played.output).empty());
    EXPECT_EQ(StateHash(replayed.output), StateHash(played.output));
}

}  // namespace
