#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlaySim;
using nlohmann::json;
using store_test::TempFolder;

namespace {

// The autoplayer shops on the start screen before its first tap, once every power-up grade is 2 or
// more and its coins cover the cheapest item it does not own (the 4200 background); then it plays.
TEST(BotShopping, TheBotBuysTheCheapestLockedItemOnceItsGradesAreTwoAndItCanPay) {
    struct Case {
        const char* name;
        int grade;
        int coins;
        bool buys;
    };
    const std::vector<Case> cases = {
        {"grades done and coins enough", 2, 4200, true},
        {"grades done, one coin short", 2, 4199, false},
        {"grades not done", 1, 9000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::vector<std::string> args = {"--bot", "--levels", "1", "--set-int",
                                         "keyCoin=" + std::to_string(c.coins)};
        for (const char* key : {"magnetGrade", "x2Grade", "throughGrade"})
            args.insert(args.end(), {"--set-int", std::string(key) + "=" + std::to_string(c.grade)});
        Played played = PlaySim(folder, args);
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        const json& store = played.state["store"];
        int buys = 0;
        for (const std::string& text : played.LogTexts("info"))
            buys += text == "eventname: buy_background\nbackground_id: 2";
        EXPECT_EQ(buys, c.buys ? 1 : 0);
        EXPECT_EQ(store.value("1keyShopItemUnlocked2", 0), c.buys ? 1 : 0);
        EXPECT_EQ(store.value("keyUsedBackgroundId", 1), c.buys ? 2 : 1) << "what it bought is in use";
        EXPECT_EQ(store.value("keyLevelText", 0), 2) << "and then it played the level";
    }
}

}  // namespace
