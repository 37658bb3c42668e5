#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlayScenario;
using app_test::PlaySim;
using nlohmann::json;
using store_test::TempFolder;

namespace {

// A value per power-up, as the upgrades section of the state lists them.
json PerPowerUp(json magnet, json x2, json through) {
    return {{"magnet", magnet}, {"x2", x2}, {"through", through}};
}

std::vector<std::string> InfoLines(const Played& played, const std::set<std::string>& wanted) {
    std::vector<std::string> lines;
    for (const std::string& text : played.LogTexts("info"))
        if (wanted.count(text)) lines.push_back(text);
    return lines;
}

// Shown level 3, a tap on the magnet's cell and, two seconds later, one on the through cell. Each tap
// raises its grade; the coins pay a step when they reach 300, else the tap asks for a video, and only
// a watched one pays. The cell shows the new duration at once after a paid step; a video's step shows
// from the next scene on.
TEST(UpgradeScenario, ACellTapPaysWithCoinsFrom300ElseByAWatchedVideoAndAlwaysRaisesTheGrade) {
    struct Case {
        int coins;
        const char* rewardCode;
        int coinsAfter;
        json durations;
        json durationTexts;
        int videos;
    };
    const Case cases[] = {
        {600, "1", 0, PerPowerUp(5.2f, 5.0f, 2.1f), PerPowerUp("5.2s", "5.0s", "2.1s"), 0},
        // The magnet takes the last 300; the through cell then offers the video.
        {300, "1", 0, PerPowerUp(5.2f, 5.0f, 2.1f), PerPowerUp("5.2s", "5.0s", "2.0s"), 1},
        {300, "0", 0, PerPowerUp(5.2f, 5.0f, 2.0f), PerPowerUp("5.2s", "5.0s", "2.0s"), 1},
        // The magnet's video step shows with the through cell's tap, which refreshes every cell.
        {299, "1", 299, PerPowerUp(5.2f, 5.0f, 2.1f), PerPowerUp("5.2s", "5.0s", "2.0s"), 2},
        {299, "0", 299, PerPowerUp(5.0f, 5.0f, 2.0f), PerPowerUp("5.0s", "5.0s", "2.0s"), 2},
        {299, "none", 299, PerPowerUp(5.0f, 5.0f, 2.0f), PerPowerUp("5.0s", "5.0s", "2.0s"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, --reward-code " + c.rewardCode);
        TempFolder folder;
        Played played = PlayScenario(folder, "upgrade_cells.json",
                                     {"--set-int", "keyLevelText=3", "--set-int",
                                      "keyCoin=" + std::to_string(c.coins), "--reward-code", c.rewardCode});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        const json& upgrades = played.state["upgrades"];
        EXPECT_EQ(played.state["store"]["keyCoin"], c.coinsAfter);
        EXPECT_EQ(upgrades["durations"], c.durations);
        EXPECT_EQ(upgrades["durationTexts"], c.durationTexts);
        EXPECT_EQ(upgrades["grades"], PerPowerUp(1, 0, 1)) << "each tap counts, paid or not";
        EXPECT_EQ(upgrades["gradePanel"]["gradeTips"], PerPowerUp("LV.2", "LV.1", "LV.2"));
        std::size_t asked = 0;
        for (const json& e : played.OfKind("channel_out")) asked += e.value("code", -1) == 5;
        EXPECT_EQ(asked, std::size_t(c.videos)) << "videos asked for";
        // The magnet's video handler says so on each answer.
        std::size_t magnetAnswers = c.coins < 300 && std::string(c.rewardCode) != "none" ? 1 : 0;
        EXPECT_EQ(InfoLines(played, {"调用广告升级"}).size(), magnetAnswers);
        EXPECT_EQ(played.Analytics("button_uprade").size(), 2u) << "each cell tap sends the button event";
        // Below 300 after the taps: the video badges show, the price badges do not.
        EXPECT_EQ(upgrades["gradePanel"]["adsTips"], json({true, true, true}));
        EXPECT_EQ(upgrades["gradePanel"]["costTips"], json({false, false, false}));
    }
}

// The grade panel waits for shown level 3, and its badges follow the stored balance from the first
// frame: the price below 300 coins is a video.
TEST(UpgradeScenario, TheGradePanelShowsFromLevel3WithPriceOrVideoBadgesByTheBalance) {
    struct Case {
        int shownLevel;
        int coins;
        bool shown;
        bool video;
    };
    const Case cases[] = {{1, 300, false, false}, {2, 300, false, false}, {3, 300, true, false},
                          {3, 250, true, true},   {3, 299, true, true},   {12, 5000, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("shown level " + std::to_string(c.shownLevel) + ", " + std::to_string(c.coins) +
                     " coins");
        TempFolder folder;
        Played played = PlaySim(folder, {"--scene", "game", "--max-seconds", "0.5", "--set-int",
                                         "keyLevelText=" + std::to_string(c.shownLevel), "--set-int",
                                         "keyCoin=" + std::to_string(c.coins), "--set-int", "keyDayCount=7"});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        const json& panel = played.state["upgrades"]["gradePanel"];
        EXPECT_EQ(panel["active"], c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(panel["adsTips"], json({c.video, c.video, c.video}));
        EXPECT_EQ(panel["costTips"], json({!c.video, !c.video, !c.video}));
        EXPECT_EQ(panel["gradeTips"], PerPowerUp("LV.1", "LV.1", "LV.1"));
        EXPECT_EQ(played.state["upgrades"]["durationTexts"], PerPowerUp("5.0s", "5.0s", "2.0s"));
    }
}

// Level 1 lost with no input after the first tap. Short of 300 coins, the lose screen's upgrade panel
// greys its coin button and shows one of its three video buttons, drawn at random and kept.
TEST(UpgradeScenario, ShortOfCoinsTheLoseScreenShowsOneOfThreeVideoButtonsAtRandomAndKeepsIt) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("--seed " + std::to_string(seed));
        TempFolder folder;
        Played played = PlayScenario(folder, "lose_then_wait.json", {"--seed", std::to_string(seed)});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        const json& panel = played.state["upgrades"]["upgradePanel"];
        EXPECT_TRUE(panel["active"]);
        EXPECT_FALSE(panel["buttonsInteractable"]);
        EXPECT_FALSE(panel["greenArrow"]);
        EXPECT_FALSE(panel["adsButton"]);
        ASSERT_EQ(panel["adButtons"].size(), 3u);
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (panel["adButtons"][i].get<bool>()) {
                ++shown;
                drawn.insert(i);
            }
        EXPECT_EQ(shown, 1) << "two seconds of frames draw no second one";
    }
    EXPECT_GE(drawn.size(), 2u) << "the seeds draw different buttons";
}

// Lost with 600 coins (and the few of the run): the coin button pays a longer "through" and shows it
// at once; its click brings up the video offer, and a watched video pays one more step and closes it.
TEST(UpgradeScenario, TheLoseScreensCoinButtonPaysAStepAndItsVideoOfferOneMore) {
    struct Case {
        const char* rewardCode;
        float through;
        bool offerAfter;
    };
    const Case cases[] = {{"1", 2.2f, false}, {"0", 2.1f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--reward-code ") + c.rewardCode);
        TempFolder folder;
        Played played = PlayScenario(folder, "lose_then_upgrade_panel.json",
                                     {"--set-int", "keyCoin=600", "--reward-code", c.rewardCode});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        const json& upgrades = played.state["upgrades"];
        EXPECT_EQ(upgrades["durations"], PerPowerUp(5.0f, 5.0f, c.through));
        EXPECT_EQ(upgrades["durationTexts"]["through"], c.through == 2.2f ? "2.2s" : "2.1s");
        EXPECT_GE(played.state["store"]["keyCoin"].get<int>(), 300) << "one step of 300 paid";
        EXPECT_LT(played.state["store"]["keyCoin"].get<int>(), 600 - 300 + 50);
        const json& panel = upgrades["upgradePanel"];
        EXPECT_TRUE(panel["buttonsInteractable"]) << "300 coins are left";
        EXPECT_TRUE(panel["greenArrow"]);
        EXPECT_EQ(panel["adsButton"], c.offerAfter);
        EXPECT_EQ(panel["adButtons"], json({false, false, false}));
        EXPECT_EQ(InfoLines(played, {"展示广告按钮", "True", "False"}),
                  (std::vector<std::string>{"展示广告按钮", "True"}));
        EXPECT_EQ(upgrades["grades"], PerPowerUp(0, 0, 0)) << "the plain panel counts no grades";
    }
}

}  // namespace
