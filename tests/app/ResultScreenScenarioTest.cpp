#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlayScenario;
using nlohmann::json;
using store_test::TempFolder;

namespace {

int StoredInt(const json& state, const char* key, int missing) {
    return state["store"].contains(key) ? state["store"][key].get<int>() : missing;
}

/// The rewarded-video results the channel delivered to the receiver ("type" 7).
std::vector<std::string> VideoResults(const Played& played) {
    std::vector<std::string> codes;
    for (const json& e : played.OfKind("channel_in")) {
        json reply = json::parse(e["data"].get<std::string>(), nullptr, false);
        if (reply.is_object() && reply.value("type", -1) == 7) codes.push_back(reply.value("msg", ""));
    }
    return codes;
}

// Level 1 lost with no input after the first tap; the lose screen's buttons decide what comes next.
TEST(ResultScreenScenario, TheLoseScreenSkipsOnlyForAGrantedVideoAndTheReplayReloadsTheSamePosition) {
    struct Case {
        const char* scenario;
        const char* rewardCode;
        int position;  // keyLevel afterwards
        const char* map;
        int gameLoads;
        std::vector<std::string> videoResults;  // as delivered to the receiver
    };
    const Case cases[] = {
        {"lose_then_skip.json", "1", 2, "32", 2, {"1"}},
        // Refused or unanswered, the skip leaves the lose screen as it is.
        {"lose_then_skip_refused.json", "0", 1, "31", 1, {"0"}},
        {"lose_then_skip_refused.json", "none", 1, "31", 1, {}},
        // With no answer from the host, a result injected as the native side sends it still pays.
        {"lose_then_skip_by_native_reply.json", "none", 2, "32", 2, {"1"}},
        {"lose_then_replay.json", "1", 1, "31", 2, {}},
        // The player's own pick on the video panel `play` shows.
        {"lose_then_skip_on_video_panel.json", "panel", 2, "32", 2, {"1"}},
        {"lose_then_close_video_panel_early.json", "panel", 1, "31", 1, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " --reward-code " + c.rewardCode);
        TempFolder folder;
        Played played = PlayScenario(folder, c.scenario, {"--reward-code", c.rewardCode});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        EXPECT_EQ(played.Loads("game"), c.gameLoads);
        EXPECT_EQ(VideoResults(played), c.videoResults)
            << "one video asked for by the skip, none by the replay";
        EXPECT_EQ(StoredInt(played.state, "keyLevel", 1), c.position);
        EXPECT_EQ(StoredInt(played.state, "keyLevelText", 1), c.position)
            << "both level numbers move together";
        EXPECT_EQ(played.state["level"]["mapName"], c.map);
        const json& popups = played.state["ui"]["activePopups"];
        const bool loseShown = std::find(popups.begin(), popups.end(), "PopupLose") != popups.end();
        EXPECT_EQ(loseShown, c.gameLoads == 1) << "only a reload closes the lose screen";
        if (c.gameLoads == 2) {
            EXPECT_FALSE(played.state["level"]["isLevelStart"]) << "the new level waits for its first tap";
        }
    }
}

struct LevelLine {
    int gained = 0;
    int balance = 0;
};

// "level 1: position 1, map 31, won on bonus step x5, +56 coins (balance 56)"
LevelLine FirstLevelLine(const Played& played) {
    static const std::regex line(R"(level 1: position 1, map 31, won.*, \+(\d+) coins \(balance (\d+)\))");
    for (const std::string& text : played.LogTexts("info")) {
        std::smatch m;
        if (std::regex_match(text, m, line)) return {std::stoi(m[1]), std::stoi(m[2])};
    }
    ADD_FAILURE() << "no progress line for a won level 1";
    return {};
}

// The autoplayer wins level 1 and lets go on the win screen; the x3 button is tapped, then the
// next-level button.
TEST(ResultScreenScenario, TheX3VideoTriplesTheLevelCoinsOnlyWhenGrantedAndTheNextLevelAdvancesBothNumbers) {
    std::vector<LevelLine> lines;
    for (const char* code : {"1", "0", "none"}) {
        SCOPED_TRACE(code);
        TempFolder folder;
        Played played = PlayScenario(folder, "win_x3_then_next.json", {"--reward-code", code});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        EXPECT_EQ(played.Loads("game"), 2);
        EXPECT_EQ(StoredInt(played.state, "keyLevel", 1), 2);
        EXPECT_EQ(StoredInt(played.state, "keyLevelText", 1), 2);
        EXPECT_EQ(played.state["level"]["mapName"], "32");
        EXPECT_EQ(played.state["ui"]["textLevel"], "关卡 2");
        lines.push_back(FirstLevelLine(played));
        EXPECT_EQ(played.state["store"]["keyCoin"], lines.back().balance);
        EXPECT_EQ(played.state["ui"]["textCoinCount"], std::to_string(lines.back().balance));
    }
    ASSERT_EQ(lines.size(), 3u);
    const int won = lines[1].gained;
    EXPECT_GT(won, 0);
    EXPECT_EQ(lines[2].gained, won) << "no answer, no coins";
    EXPECT_EQ(lines[0].gained, won * 4) << "the granted video credits three times the level's coins on top";
}

// The autoplayer's first level ends a few steps up the bonus staircase: two stars of three.
TEST(ResultScreenScenario, TheWinScreenLightsTheStarsTheBonusStepEarns) {
    TempFolder folder;
    Played played = PlayScenario(folder, "win_screen.json");
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    EXPECT_EQ(played.state["ui"]["activePopups"], json::array({"PopupWin"}));
    const int step = played.state["level"]["restStepValue"];
    EXPECT_GE(step, 4);
    EXPECT_LT(step, 8);
    EXPECT_EQ(played.state["ui"]["litStars"], 2) << "rested on x" << step;
}

// Real presses where the buttons show, through the screens a player meets: the consent popup, the
// sound switch, the first tap, the lose screen's skip and the win screen's x3 with the video panel's
// "Watched", and the next level. Each press reaches its own button (nothing covers it).
TEST(ResultScreenScenario, APlayersClicksReachEveryButtonOnTheirWay) {
    TempFolder folder;
    Played played =
        PlayScenario(folder, "player_clicks.json", {"--reward-code", "panel", "--date", "2026-03-10"});
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
    EXPECT_EQ(VideoResults(played), (std::vector<std::string>{"1", "1"})) << "the skip, then the x3";
    EXPECT_EQ(StoredInt(played.state, "keyAcceptedGDPR", 0), 1);
    EXPECT_EQ(StoredInt(played.state, "keySound", 1), 1) << "switched off and on again";
    EXPECT_EQ(StoredInt(played.state, "keyLevel", 1), 3) << "level 1 skipped, level 2 won";
    // 5 picked up before the loss; level 2's coins credited once at its end and three times more.
    const int levelTwo = (StoredInt(played.state, "keyCoin", 0) - 5) / 4;
    EXPECT_GT(levelTwo, 0);
    EXPECT_EQ(StoredInt(played.state, "keyCoin", 0), 5 + 4 * levelTwo);
}

// A press where an ad panel covers the button goes to the panel, as a finger's would, says so and
// fails the run.
TEST(ResultScreenScenario, AClickUnderAnAdPanelReachesThePanelAndFailsItsStep) {
    TempFolder folder;
    Played played = PlayScenario(folder, "click_under_an_ad.json", {"--set-int", "keyAcceptedGDPR=1"});
    EXPECT_EQ(played.run.exitCode, 1);
    EXPECT_EQ(played.LogTexts("error"),
              (std::vector<std::string>{"click @OnSkipTapped: DesktopChannel/BigNative takes the press there",
                                        "sim: scenario step 2 (click \"@OnSkipTapped\"): "
                                        "DesktopChannel/BigNative takes the press there"}))
        << "the press when it is made, the failed step at the end";
    EXPECT_EQ(VideoResults(played), std::vector<std::string>()) << "no video was asked for";
    EXPECT_EQ(StoredInt(played.state, "keyLevel", 1), 1);
}

}  // namespace
