#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlaySim;
using nlohmann::json;
using store_test::TempFolder;

namespace {

const std::string star = "HUD/PopupRate/Content/Stars/Star";
const std::string submit = "HUD/PopupRate/Content/Submit";
const std::string closeRate = "HUD/PopupRate/Content/Close";
const std::string video = "HUD/PopupMoreCoin/Content/Video";

/// Writes `steps` as a scenario file in `folder` and plays it in the game scene.
Played PlaySteps(const TempFolder& folder, const json& steps, std::vector<std::string> args) {
    const std::string file = (folder / "scenario.json").string();
    std::ofstream(file) << json{{"steps", steps}}.dump();
    for (const std::string& extra :
         {std::string("--scene"), std::string("game"), std::string("--input"), file,
          std::string("--max-seconds"), std::string("90"), std::string("--set-int"),
          std::string("keyAcceptedGDPR=1"), std::string("--date"), std::string("2026-03-10")})
        args.push_back(extra);
    return PlaySim(folder, args);
}

int StoredInt(const json& state, const char* key) {
    return state["store"].value(key, 0);
}

/// The autoplayer wins the level and hands over as the win screen opens, before the rating popup can.
json PlayToTheWinScreen() {
    return json::array({{{"frame", 0}, {"bot", true}}, {{"waitFor", "@OnNextLevelTapped"}, {"bot", false}}});
}

// Shown level 3 is where the rating request falls due; its win screen opens the rating popup.
TEST(RateScenario, StarsLightUpToTheTappedOneAndOnlyFourOrFiveStarsCountAsRated) {
    struct Case {
        std::vector<std::string> taps;
        bool open;
        int ratedStar;
        int litStars;
        bool submitEnabled;
        bool rated;
        std::vector<std::string> submitted;  // "rate_submit" lines
        int notNow;                          // "rate_notNow" lines
    };
    const std::string at3 = "\nlevel_name: 3";
    const Case cases[] = {
        // Opened: no star lit, submit disabled.
        {{}, true, 0, 0, false, false, {}, 0},
        {{star + "3"}, true, 3, 3, true, false, {}, 0},
        // A lower star after a higher one unlights the stars above it.
        {{star + "5", star + "2"}, true, 2, 2, true, false, {}, 0},
        {{star + "3", submit}, false, 3, 3, true, false, {"eventname: rate_submit\nrate_star: 3" + at3}, 0},
        {{star + "4", submit}, false, 4, 4, true, true, {"eventname: rate_submit\nrate_star: 4" + at3}, 0},
        {{star + "5", submit}, false, 5, 5, true, true, {"eventname: rate_submit\nrate_star: 5" + at3}, 0},
        // Five stars chosen, then "not now": nothing is stored.
        {{star + "5", closeRate}, false, 5, 5, true, false, {}, 1},
    };
    json untouchedStore;
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& tap : c.taps) name += tap.substr(tap.rfind('/') + 1) + " ";
        SCOPED_TRACE(name);
        json steps = PlayToTheWinScreen();
        steps.push_back({{"waitFor", "@OnStarTapped1"}, {"bot", false}});
        for (const std::string& tap : c.taps)
            steps.push_back({{"waitFor", "HUD/PopupWin"}, {"delay", 0.4}, {"tap", tap}});
        // Every case ends the same time after the popup opened, past the result screen's ads.
        steps.push_back(
            {{"waitFor", "HUD/PopupWin"}, {"delay", 3.5 - 0.4 * double(c.taps.size())}, {"stop", true}});
        TempFolder folder;
        Played played = PlaySteps(folder, steps, {"--set-int", "keyLevelText=3"});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        EXPECT_EQ(played.Analytics("rate_show"), std::vector<std::string>{"eventname: rate_show" + at3});
        const json& rate = played.state["popups"]["rate"];
        EXPECT_EQ(rate["open"], c.open);
        EXPECT_EQ(rate["ratedStar"], c.ratedStar);
        EXPECT_EQ(rate["litStars"], c.litStars);
        EXPECT_EQ(rate["submitInteractable"], c.submitEnabled);
        EXPECT_EQ(rate["rateted"], c.rated);
        EXPECT_EQ(StoredInt(played.state, "keyRated"), c.rated ? 1 : 0);
        EXPECT_EQ(played.Analytics("rate_submit"), c.submitted);
        EXPECT_EQ(played.Analytics("rate_notNow").size(), std::size_t(c.notNow));
        if (c.notNow) {
            EXPECT_EQ(played.Analytics("rate_notNow").front(), "eventname: rate_notNow" + at3);
        }
        EXPECT_EQ(StoredInt(played.state, "keyLevelText"), 3) << "the win screen still waits";
        if (c.taps.empty()) untouchedStore = played.state["store"];
        if (c.notNow) {
            EXPECT_EQ(played.state["store"], untouchedStore) << "closing stores nothing";
        }
    }
}

// Each case wins level 1 shown as the given number, from a store holding the given flags.
TEST(RateScenario, TheWinScreenAsksForARatingOnTheLevelItFallsDueAndEveryFifthLevelAfterUntilRated) {
    struct Case {
        int shownLevel;
        std::vector<std::string> stored;
        bool asks;
        bool dueAfter;  // keyRateShowed afterwards
    };
    const Case cases[] = {
        {2, {}, false, false},  // not due yet
        {3, {}, true, true},    // falls due at the start of shown level 3
        {3, {"keyRated=1"}, false, false},
        {4, {"keyRateShowed=1"}, false, true},  // said "not now": not again on the next level
        {8, {"keyRateShowed=1"}, true, true},   // five levels on
        {13, {"keyRateShowed=1"}, true, true},
        {8, {"keyRateShowed=1", "keyRated=1"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shown level " + std::to_string(c.shownLevel) +
                     (c.stored.empty() ? "" : " " + c.stored[0]));
        std::vector<std::string> args = {"--set-int", "keyLevelText=" + std::to_string(c.shownLevel)};
        for (const std::string& value : c.stored) args.insert(args.end(), {"--set-int", value});
        json steps = PlayToTheWinScreen();
        steps.push_back({{"waitFor", "HUD/PopupWin"}, {"delay", 2.0}, {"stop", true}});
        TempFolder folder;
        Played played = PlaySteps(folder, steps, args);
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        EXPECT_EQ(played.state["popups"]["rate"]["open"], c.asks);
        EXPECT_EQ(played.Analytics("rate_show").size(), c.asks ? 1u : 0u);
        EXPECT_EQ(StoredInt(played.state, "keyRateShowed"), c.dueAfter ? 1 : 0);
    }
}

// The start screen's more-coins button, pressed where it shows, then the popup's video button.
TEST(MoreCoinScenario, EachWatchedVideoPaysTheOfferedCoinsWithTheCounterRollUpAndTheOfferStaysOpen) {
    struct Case {
        const char* rewardCode;
        int videos;
        double watchFor;  // seconds after the last video until the run stops
        int coins;        // stored afterwards
        bool rolling;     // the counter is still on its way to the balance
    };
    const Case cases[] = {
        {"1", 1, 2.0, 200, false},
        // The answer comes half a second after the request; the roll takes a second.
        {"1", 1, 0.8, 200, true},
        {"1", 2, 2.0, 400, false},
        {"0", 1, 2.0, 0, false},
        {"none", 1, 2.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rewardCode) + " x" + std::to_string(c.videos) + " " +
                     std::to_string(c.watchFor));
        json steps = json::array({{{"waitFor", "HUD/MoreCoin"}, {"delay", 0.5}, {"click", "HUD/MoreCoin"}}});
        for (int i = 0; i < c.videos; ++i)
            steps.push_back({{"waitFor", video}, {"delay", i ? 1.5 : 0.5}, {"tap", video}});
        steps.push_back({{"waitFor", "HUD/PopupMoreCoin"}, {"delay", c.watchFor}, {"stop", true}});
        TempFolder folder;
        Played played = PlaySteps(folder, steps, {"--reward-code", c.rewardCode});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        EXPECT_EQ(played.Analytics("button_morecoin").size(), 1u);
        EXPECT_FALSE(played.state["level"]["isLevelStart"]) << "the press did not start the run";
        const json& offer = played.state["popups"]["moreCoin"];
        EXPECT_EQ(offer["text"], "+200") << "the default reward, with no remote configuration";
        EXPECT_EQ(offer["rewardCoin"], 200);
        EXPECT_TRUE(offer["open"]);
        EXPECT_EQ(StoredInt(played.state, "keyCoin"), c.coins);
        const int shown = std::stoi(played.state["ui"]["textCoinCount"].get<std::string>());
        if (c.rolling) {
            EXPECT_GT(shown, 0);
            EXPECT_LT(shown, c.coins);
        } else {
            EXPECT_EQ(shown, c.coins);
        }
    }
}

TEST(MoreCoinScenario, TheMoreCoinButtonLeavesWithTheFirstTapAndTheAutoplayerNeverOpensTheOffer) {
    TempFolder folder;
    Played tapped = PlaySteps(
        folder,
        json::array({{{"waitFor", "@DisableHighlight"}, {"delay", 0.5}, {"tap", "@DisableHighlight"}},
                     {{"waitFor", "HUD/Replay"}, {"delay", 0.5}, {"stop", true}}}),
        {});
    ASSERT_EQ(tapped.run.exitCode, 0) << tapped.run.output;
    EXPECT_TRUE(tapped.state["level"]["isLevelStart"]);
    EXPECT_EQ(app_test::FindObject(tapped.state, "HUD/MoreCoin"), nullptr);

    Played bot = PlaySim(folder, {"--bot", "--levels", "1"}, "bot");
    ASSERT_EQ(bot.run.exitCode, 0) << bot.run.output;
    EXPECT_EQ(bot.Analytics("button_morecoin"), std::vector<std::string>());
}

}  // namespace
