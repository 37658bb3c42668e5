/*
 * Plays the test screens through scripted taps in a simulated run of the game, then checks the
 * messages sent to the channel, the lines logged, the scenes loaded and the final state. A Case
 * holds the steps and the expectation; Play turns the steps into a scenario file, hands it to
 * PlaySim and returns what was recorded, and PlayAll gives that record to the case's check. The
 * small readers above the tests pull one kind of event out of the record in the order it happened,
 * so comparing whole vectors also checks order and catches extra messages. PlayAll uses a new
 * folder per case, while the archive test calls Play itself to keep one folder across runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlaySim;
using app_test::ScenarioFile;
using nlohmann::json;
using store_test::TempFolder;

namespace {

// The messages the game sent to the channel, as {"code", "msg"}, in order (direct calls left out).
std::vector<json> Sent(const Played& played) {
    std::vector<json> sent;
    // A channel_out event holds either "code" or "call"; testing for the key first matters because
    // operator[] on a const json must not be given a missing key.
    for (const json& e : played.OfKind("channel_out"))
        if (e.contains("code")) sent.push_back({{"code", e["code"]}, {"msg", e["msg"]}});
    return sent;
}

// The counterpart of Sent: the direct calls, by name, which carry no code and so do not show up
// among the messages.
std::vector<std::string> Calls(const Played& played) {
    std::vector<std::string> calls;
    for (const json& e : played.OfKind("channel_out"))
        if (e.contains("call")) calls.push_back(e["call"]);
    return calls;
}

// The whole text must match, so a line with anything before or after it is not found. It does not
// tell how often or when the line was logged.
bool Logged(const Played& played, const std::string& text) {
    for (const json& e : played.OfKind("log"))
        if (e["text"] == text) return true;
    return false;
}

// The scene the run starts in is part of the list: one that opens "main" and switches twice gives
// three names.
std::vector<std::string> Scenes(const Played& played) {
    std::vector<std::string> scenes;
    for (const json& e : played.OfKind("scene")) scenes.push_back(e["name"]);
    return scenes;
}

// Builds the same two-key object as Sent does, so the two compare equal. An omitted `msg` means an
// empty string is expected, not that the message is left unchecked.
json Message(int code, const std::string& msg = "") {
    return {{"code", code}, {"msg", msg}};
}

// A tap on `target` (a path or "@Handler") once it is ready, `delay` seconds later.
json Tap(const std::string& target, double delay = 0.3) {
    // The wait makes steps relative to the screen's readiness, so taps can be chained, even across
    // a scene change, without working out absolute times.
    return {{"waitFor", target}, {"delay", delay}, {"tap", target}};
}

// The tabbed screen signs in by itself half a second after it loads; its first tap waits past that.
constexpr double afterLogin = 1.0;

// One row of a test table: the scene to open, the steps to play in it, how long to run and what
// must hold afterwards.
struct Case {
    const char* name;
    const char* scene;
    std::vector<json> steps;
    // Passed as --max-seconds. It has to leave room for the delays of all the steps and for the
    // answer to the last one.
    double seconds;
    std::function<void(const Played&)> check;
    // Extra command line arguments, put after the standard ones. The default lets a row leave them
    // out.
    std::vector<std::string> args = {};
};

// Plays one case in `folder` without running its check. Calling it again with the same folder
// replaces the scenario but keeps what the earlier run left there.
Played Play(const TempFolder& folder, const Case& c) {
    const std::string scenario = (folder / "scenario.json").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it. A case without steps writes an empty list and the scene plays
    // untouched.
    std::ofstream(scenario) << json{{"steps", c.steps}}.dump();
    std::vector<std::string> args = {"--scene", c.scene,         "--input",
                                     scenario,  "--max-seconds", std::to_string(c.seconds)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    return PlaySim(folder, args);
}

// The assertion below returns from this function on a failed run, so the remaining cases are
// skipped; a failed EXPECT inside a check lets them go on.
void PlayAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Adds the case's name to failures, including those raised inside its check, whose line
        // alone would not always tell which run was played.
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Played played = Play(folder, c);
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        c.check(played);
    }
}

// Each button of "main" and "ExampleAD" runs the facade operation of its name: the message it sends,
// and what its handler logs of the answer.
TEST(TestScreensScenario, EachMainPanelButtonRunsItsOperation) {
    PlayAll({
        {"Login asks for the login; the success is logged by the panel's handler",
         "main",
         {Tap("@Login")},
         2,
         [](const Played& p) {
             EXPECT_EQ(Sent(p), std::vector<json>{Message(1)});
             EXPECT_TRUE(Logged(p, "登录成功！"));
             EXPECT_TRUE(p.state["testScreens"]["loggedIn"]);
         }},
        {"Exit sends the exit",
         "main",
         {Tap("@Exit")},
         1.5,
         [](const Played& p) { EXPECT_EQ(Sent(p), std::vector<json>{Message(8)}); }},
        {"ShowBanner asks for banner 0",
         "main",
         {Tap("@ShowBanner")},
         1.5,
         [](const Played& p) { EXPECT_EQ(Sent(p), std::vector<json>{Message(4, "0")}); }},
        {"ShowInters asks the flag, shows the interstitial and logs it",
         "main",
         {Tap("@ShowInters")},
         1.5,
         [](const Played& p) {
             // Asking the flag is a direct call and showing the interstitial is a message, so one
             // press is checked in both lists.
             EXPECT_EQ(Calls(p), std::vector<std::string>{"getIntersFlag"});
             EXPECT_EQ(Sent(p), std::vector<json>{Message(3)});
             EXPECT_TRUE(Logged(p, "mainPanel 显示插屏"));
         }},
        {"ShowRewardVideo: a watched video is logged as played",
         "main",
         {Tap("@ShowRewardVideo")},
         2,
         [](const Played& p) {
             EXPECT_EQ(Sent(p), std::vector<json>{Message(5)});
             EXPECT_TRUE(Logged(p, "激励视频播放成功"));
         }},
        {"ShowRewardVideo: a video closed early is logged as failed",
         "main",
         {Tap("@ShowRewardVideo")},
         2,
         [](const Played& p) {
             EXPECT_TRUE(Logged(p, "激励视频播放失败"));
             // Both outcomes are looked for, since a handler that logged success as well as
             // failure would pass the line above.
             EXPECT_FALSE(Logged(p, "激励视频播放成功"));
         },
         {"--reward-code", "0"}},
        {"GoToADPanel replaces main with ExampleAD; BackMainPanel comes back",
         "main",
         {Tap("@GoToADPanel"), Tap("@BackMainPanel", 0.5)},
         2,
         [](const Played& p) {
             // The first "main" is the opening scene, the other two names come from the two taps.
             EXPECT_EQ(Scenes(p), (std::vector<std::string>{"main", "ExampleAD", "main"}));
             EXPECT_EQ(p.state["scene"], "main");
             EXPECT_TRUE(Sent(p).empty());
         }},
        {"ExampleAD's ad buttons: banner, interstitial, rewarded video",
         "ExampleAD",
         {Tap("@ShowBanner"), Tap("@ShowInters"), Tap("@ShowRewardVideo")},
         2.5,
         [](const Played& p) {
             EXPECT_EQ(Sent(p), (std::vector<json>{Message(4, "0"), Message(3), Message(5)}));
             EXPECT_TRUE(Logged(p, "激励视频播放成功"));
         }},
    });
}

const char* loginButton = "TestCanvas/LoginPanel/LoginButton";
const char* logoutButton = "TestCanvas/LoginPanel/LogoutButton";

// The login tab sends a request only in the state it fits; the tabbed screen signs in on its own
// first, as the start-up scene does.
TEST(TestScreensScenario, TheLoginTabActsOnlyInTheStateItFits) {
    PlayAll({
        {"login pressed while logged in sends nothing more",
         "SDKTest",
         {Tap(loginButton, afterLogin), Tap(loginButton)},
         2,
         [](const Played& p) {
             // The one message comes from the screen itself, about half a second in. The first tap
             // waits a full second so that it meets a player who is already logged in.
             EXPECT_EQ(Sent(p), std::vector<json>{Message(1)}) << "only the screen's own sign-in";
             EXPECT_FALSE(Logged(p, "玩家已经登录")) << "the panel does not even ask the facade";
             EXPECT_TRUE(p.state["testScreens"]["loggedIn"]);
         }},
        {"logout, then a second logout sends nothing; login signs in again",
         "SDKTest",
         {Tap(logoutButton, afterLogin), Tap(logoutButton), Tap(loginButton), Tap(loginButton, afterLogin)},
         4,
         [](const Played& p) {
             // Of the four taps only two send: the first logout gives 23 and the first login gives
             // the second 1. The last login tap waits `afterLogin` so that the sign-in before it
             // has been answered; pressed sooner, it would not test the logged-in state.
             EXPECT_EQ(Sent(p), (std::vector<json>{Message(1), Message(23), Message(1)}));
             EXPECT_TRUE(Logged(p, "登出账号成功！"));
             EXPECT_TRUE(p.state["testScreens"]["loggedIn"]);
         }},
        {"switch account logs the player out",
         "SDKTest",
         {Tap("TestCanvas/LoginPanel/SwitchAccountButton", afterLogin)},
         2,
         [](const Played& p) {
             EXPECT_EQ(Sent(p), (std::vector<json>{Message(1), Message(22)}));
             EXPECT_TRUE(Logged(p, "切换账号成功！"));
             EXPECT_FALSE(p.state["testScreens"]["loggedIn"]);
         }},
    });
}

// The names of all panels showing when the run ended. Comparing the whole array makes a panel left
// visible fail the test, not just a missing one.
json ActivePanels(const Played& p) {
    return p.state["testScreens"]["tabs"]["activePanels"];
}

// A tab click hides every panel and shows its own, whichever was showing.
TEST(TestScreensScenario, ATabClickLeavesExactlyItsPanelActive) {
    PlayAll({
        {"the login panel shows first",
         "SDKTest",
         {},
         0.5,
         [](const Played& p) { EXPECT_EQ(ActivePanels(p), json::array({"LoginPanel"})); }},
        {"ads",
         "SDKTest",
         {Tap("TestCanvas/AdsTab")},
         1,
         [](const Played& p) { EXPECT_EQ(ActivePanels(p), json::array({"AdsPanel"})); }},
        {"others after ads",
         "SDKTest",
         {Tap("TestCanvas/AdsTab"), Tap("TestCanvas/OtherTab")},
         1.5,
         [](const Played& p) {
             EXPECT_EQ(ActivePanels(p), json::array({"OtherPanel"}));
             // The active tab is recorded under its panel's name, not under that of the button
             // tapped, "OtherTab".
             EXPECT_EQ(p.state["testScreens"]["tabs"]["activeTab"], "OtherPanel");
         }},
        {"back to login",
         "SDKTest",
         {Tap("TestCanvas/OtherTab"), Tap("TestCanvas/LoginTab")},
         1.5,
         [](const Played& p) { EXPECT_EQ(ActivePanels(p), json::array({"LoginPanel"})); }},
    });
}

// Full path of a button on the ads panel; the tab has to be opened first for Tap's wait to end.
std::string Ads(const char* button) {
    return std::string("TestCanvas/AdsPanel/") + button;
}

std::string Other(const char* button) {
    return std::string("TestCanvas/OtherPanel/") + button;
}

// Each button of the ads and other tabs: what it sends, and what the answer logs.
TEST(TestScreensScenario, TheAdsAndOtherTabsCallTheirServices) {
    // Steps for the common case of one button: open its tab, then press it.
    auto onTab = [](const char* tab, std::string button) { return std::vector<json>{Tap(tab), Tap(button)}; };
    // The messages without the screen's own sign-in. Only a leading one is dropped, so a sign-in
    // sent later, by a button for instance, stays in the list and fails the comparison. The empty
    // check guards front().
    auto afterSignIn = [](const Played& p) {
        std::vector<json> sent = Sent(p);
        if (!sent.empty() && sent.front() == Message(1)) sent.erase(sent.begin());
        return sent;
    };
    // The checks capture `afterSignIn` by reference, which holds because PlayAll runs them before
    // it returns.
    PlayAll({
        {"show and hide the banner",
         "SDKTest",
         {Tap("TestCanvas/AdsTab"), Tap(Ads("ShowBannerAD")), Tap(Ads("HideBannerAD"))},
         2,
         [&](const Played& p) {
             EXPECT_EQ(afterSignIn(p), (std::vector<json>{Message(4, "0"), Message(14)}));
         }},
        {"the three flags are asked and shown",
         "SDKTest",
         {Tap("TestCanvas/AdsTab"), Tap(Ads("GetInterFlag")), Tap(Ads("GetRewardADFlag")),
          Tap(Ads("GetBigNativeAD"))},
         2,
         [&](const Played& p) {
             EXPECT_EQ(Calls(p),
                       (std::vector<std::string>{"getIntersFlag", "getVideoFlag", "getBigNativeFlag"}));
             // The flags are direct calls, so apart from the sign-in no message may go out.
             EXPECT_TRUE(afterSignIn(p).empty());
             for (const char* line : {"getIntersFlag: True", "getVideoFlag: True", "getBigNativeFlag: True"})
                 EXPECT_TRUE(Logged(p, line)) << line;
         }},
        {"interstitial and big native",
         "SDKTest",
         {Tap("TestCanvas/AdsTab"), Tap(Ads("ShowInterAD")), Tap(Ads("ShowBigNativeAD"))},
         2,
         [&](const Played& p) {
             EXPECT_EQ(afterSignIn(p), (std::vector<json>{Message(3), Message(19)}));
         }},
        {"a rewarded video watched", "SDKTest", onTab("TestCanvas/AdsTab", Ads("ShowRewardAD")), 2,
         [&](const Played& p) {
             EXPECT_EQ(afterSignIn(p), std::vector<json>{Message(5)});
             EXPECT_TRUE(Logged(p, "激励视频播放成功"));
         }},
        {"the game data URL", "SDKTest", onTab("TestCanvas/OtherTab", Other("getQueryGameDateURL")), 1.5,
         [&](const Played& p) {
             EXPECT_EQ(afterSignIn(p), std::vector<json>{Message(12, "1.0.1")});
             // The version sent in the request comes back as the end of the address, and the
             // answer is logged twice, with a Chinese and an English label.
             EXPECT_TRUE(Logged(p, "url地址：https://gamedata.channel.invalid/stackrise/1.0.1"));
             EXPECT_TRUE(Logged(p, "URL address:：https://gamedata.channel.invalid/stackrise/1.0.1"));
         }},
        {"save, load and clear the archive",
         "SDKTest",
         {Tap("TestCanvas/OtherTab"), Tap(Other("setGameArchive")), Tap(Other("getGameArchive")),
          Tap(Other("clearGameArchive")), Tap(Other("getGameArchive"))},
         3,
         [&](const Played& p) {
             // The save sends "1_" followed by the text, while load and clear send only "1". The
             // second load goes out even though the archive has just been cleared.
             EXPECT_EQ(afterSignIn(p),
                       (std::vector<json>{Message(25, "1_存档的游戏数据/Game data to be archived"),
                                          Message(26, "1"), Message(31, "1"), Message(26, "1")}));
             // Logged cannot count, so the lines are counted here. The empty answer is the bare
             // label that also begins the loaded line; comparing whole lines keeps the two counts
             // apart.
             int loaded = 0, empty = 0;
             for (const std::string& line : p.LogTexts("info")) {
                 loaded += line == "存档数据存档的游戏数据/Game data to be archived";
                 empty += line == "存档数据";
             }
             EXPECT_EQ(loaded, 2) << "saved, then loaded";
             EXPECT_EQ(empty, 2) << "cleared, then loaded empty";
         }},
        {"the two analytics events",
         "SDKTest",
         {Tap("TestCanvas/OtherTab"), Tap(Other("UmCustomEvent")), Tap(Other("UmCustomEvents"))},
         2,
         [&](const Played& p) {
             // Both buttons use code 20; the second puts a name and a number into one string,
             // "Coin 100".
             EXPECT_EQ(afterSignIn(p),
                       (std::vector<json>{Message(20, "CustomEvent"), Message(20, "Coin 100")}));
             EXPECT_TRUE(Logged(p, "渠道打点/Channel event recorded: Coin 100"));
         }},
        {"blocked words: the test word is blocked", "SDKTest",
         onTab("TestCanvas/OtherTab", Other("getBlockedWords")), 1.5,
         [&](const Played& p) {
             EXPECT_EQ(afterSignIn(p), std::vector<json>{Message(30, "sb")});
             // The first True says that the query succeeded, the second that a blocked word was
             // found.
             EXPECT_TRUE(Logged(p, "查询是否成功：True      是否包括敏感词：True"));
             EXPECT_TRUE(Logged(p, "Query results：True      Include sensitive words：True"));
         }},
        {"the channel value", "SDKTest", onTab("TestCanvas/OtherTab", Other("requestChannelValue")), 1.5,
         [&](const Played& p) {
             EXPECT_EQ(Calls(p), std::vector<std::string>{"requestChannelValue"});
             EXPECT_TRUE(Logged(p, "渠道号/Channel value: 0"));
         }},
    });
}

// The stand-in keeps the archive in the data folder: a later run loads what an earlier one saved; a
// file it cannot read is left as it is.
TEST(TestScreensScenario, TheArchiveOutlivesTheRunAndAnUnreadableFileIsKept) {
    // One folder for all three runs, since the archive has to survive from one to the next.
    TempFolder folder;
    // The checks of these two cases are empty because Play does not call them; the expectations
    // follow each run below.
    const Case save = {"save",
                       "SDKTest",
                       {Tap("TestCanvas/OtherTab"), Tap(Other("setGameArchive"))},
                       1.5,
                       [](const Played&) {}};
    const Case load = {"load",
                       "SDKTest",
                       {Tap("TestCanvas/OtherTab"), Tap(Other("getGameArchive"))},
                       1.5,
                       [](const Played&) {}};
    ASSERT_EQ(Play(folder, save).run.exitCode, 0);
    Played later = Play(folder, load);
    EXPECT_TRUE(Logged(later, "存档数据存档的游戏数据/Game data to be archived"));

    const auto file = folder / "data" / "channel_archives.json";
    // Replaces the saved archive with JSON that breaks off after a key, so parsing it must fail.
    std::ofstream(file) << "{\"1\": ";
    // Saves rather than loads: a save is what would overwrite the file, so it is the stricter
    // proof that the file is kept.
    Played unreadable = Play(folder, save);
    EXPECT_EQ(unreadable.run.exitCode, 0);
    bool named = false;
    // Looks only for the path, so the wording of the error can change freely.
    for (const std::string& line : unreadable.LogTexts("error"))
        named |= line.find(file.string()) != std::string::npos;
    EXPECT_TRUE(named) << "one error line names the file";
    EXPECT_TRUE(Logged(unreadable, "存档数据存档的游戏数据/Game data to be archived"))
        << "answered from memory";
    EXPECT_EQ(app_test::ReadText(file), "{\"1\": ") << "the file is left as it was";
}

// The loading panel's state as the run ended, so a case picks its moment through `seconds`.
bool LoadingShown(const Played& p) {
    return p.state["testScreens"]["loadingShown"];
}

// The loading panel hides `timeout` (20 s) after the last OnShow, or at OnHide; the tips box hides
// 10 s after the last result line.
TEST(TestScreensScenario, TheLoadingPanelAndTheTipsHideThemselves) {
    // These steps use absolute times, because the expected hiding time is counted from them: a
    // show at 1 s ends at 21 s, and the cases look at 20.5 and 21.5. With a second show at 11 s
    // the end moves to 31 s, checked at 30.5 and 31.5.
    const json showAt1 = {{"t", 1.0}, {"tap", "@OnShow"}};
    const json showAt11 = {{"t", 11.0}, {"tap", "@OnShow"}};
    PlayAll({
        {"shown", "SDKTest", {showAt1}, 20.5, [](const Played& p) { EXPECT_TRUE(LoadingShown(p)); }},
        {"hidden 20 s later",
         "SDKTest",
         {showAt1},
         21.5,
         [](const Played& p) { EXPECT_FALSE(LoadingShown(p)); }},
        {"a second show within the timeout keeps it past the first one's end",
         "SDKTest",
         {showAt1, showAt11},
         30.5,
         [](const Played& p) { EXPECT_TRUE(LoadingShown(p)); }},
        {"and hides it 20 s after the second",
         "SDKTest",
         {showAt1, showAt11},
         31.5,
         [](const Played& p) { EXPECT_FALSE(LoadingShown(p)); }},
        {"OnHide hides it at once",
         "SDKTest",
         {showAt1, Tap("@OnHide")},
         2,
         [](const Played& p) { EXPECT_FALSE(LoadingShown(p)); }},
        {"the tips show the sign-in's lines",
         "SDKTest",
         {},
         10.4,
         [](const Played& p) {
             // The sign-in logs its lines at about 0.5 s, so the box should go at about 10.5 s;
             // this case ends just before that and the next one just after.
             EXPECT_TRUE(p.state["testScreens"]["tipsShown"]);
             EXPECT_EQ(p.state["testScreens"]["results"].back(), "Login successful, enter the game...");
         }},
        {"and hide 10 s after the last line",
         "SDKTest",
         {},
         10.6,
         [](const Played& p) { EXPECT_FALSE(p.state["testScreens"]["tipsShown"]); }},
    });
}

// The scenario files press every button of the test screens: each one's message goes out.
TEST(TestScreensScenario, TheScenarioFilesPressEveryButton) {
    TempFolder folder;
    Played main =
        PlaySim(folder, {"--scene", "main", "--input", ScenarioFile("sdk_main_every_button.json").string(),
                         "--max-seconds", "30"});
    // The first five come from "main" and the last three from "ExampleAD", whose ad buttons send
    // the same messages.
    EXPECT_EQ(Sent(main), (std::vector<json>{Message(1), Message(4, "0"), Message(3), Message(5), Message(8),
                                             Message(4, "0"), Message(3), Message(5)}));
    // "main" is loaded twice in a row before the switch to "ExampleAD"; a repeated load counts as
    // its own entry.
    EXPECT_EQ(Scenes(main), (std::vector<std::string>{"main", "main", "ExampleAD", "main"}));

    Played tabs =
        PlaySim(folder, {"--scene", "SDKTest", "--input", ScenarioFile("sdk_tabs_every_button.json").string(),
                         "--max-seconds", "40"});
    // Codes alone are compared here, as the tests above check the message texts button by button.
    std::vector<int> codes;
    for (const json& m : Sent(tabs)) codes.push_back(m["code"]);
    // The list starts with the screen's own sign-in, then 22, 1 and 23 from the login tab, five
    // codes from the ads tab and seven from the other tab. The flag and channel value buttons are
    // direct calls and add no code.
    EXPECT_EQ(codes, (std::vector<int>{1, 22, 1, 23, 4, 14, 3, 5, 19, 12, 25, 26, 31, 20, 20, 30}));
    // The scenario must finish on the login tab with the loading panel hidden again.
    EXPECT_EQ(ActivePanels(tabs), json::array({"LoginPanel"}));
    EXPECT_FALSE(LoadingShown(tabs));
}

}  // namespace
