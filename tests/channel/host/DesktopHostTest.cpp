/*
 * Drives SDKManager over the desktop host that takes the platform's place. Requests leave through
 * SDKInterfaceAndroid, the host answers them after a delay or through placeholder panels, and
 * answers reach the PerchInterface handlers as the world is stepped. With default options the
 * panels wait for a player, whom the tests imitate with Click; with ForSim the host answers or
 * closes them by itself. The event log on disk gives a second view of the traffic, as channel_out
 * and channel_in lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestContext.h"
#include "app/EventLog.h"
#include "app/host/DesktopChannel.h"
#include "channel/ChannelTypes.h"
#include "channel/PerchCallback.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceAndroid.h"
#include "channel/SDKManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Button.h"

namespace {

using app::DesktopChannelHost;
using app::DesktopChannelOptions;
using channel::PerchInterface;
using channel::SDKManager;
using Panel = app::PlaceholderAdPanels::Panel;

/// A world whose channel is SDKInterfaceAndroid over the desktop host, with an event log on file.
class DesktopHost : public ::testing::Test {
protected:
    // Called by the test and not by a SetUp, because the options differ from test to test.
    // Handlers have to be set after `desktop` is made, since that installs the PerchInterface they
    // belong to; a handler set earlier would sit on another channel.
    void Start(DesktopChannelOptions options) {
        events = std::make_unique<app::EventLog>(World(), folder / "events.jsonl");
        desktop = std::make_unique<app::DesktopChannel>(World(), *events, std::move(options));
        host = &desktop->Host();
        channel::RegisterChannelTypes(World().Assets().Reflection());
        PerchInterface::Instance().OnRewardVideo = [this](const std::string& code) { codes.push_back(code); };
    }
    engine::World& World() { return context.World(); }
    SDKManager& Manager() { return SDKManager::Instance(World()); }

    /// The event log's lines of `kind`.
    std::vector<nlohmann::json> Events(const std::string& kind) const {
        // Opened anew on each call, so it sees what has been written so far while the log is still
        // in use. A line that is not complete JSON makes parse throw and fails the test.
        std::ifstream in(folder / "events.jsonl");
        std::vector<nlohmann::json> out;
        for (std::string line; std::getline(in, line);)
            if (auto event = nlohmann::json::parse(line); event["kind"] == kind) out.push_back(event);
        return out;
    }
    // The path has to name an object that carries a Button. A failed ASSERT leaves this helper but
    // not the test that called it.
    void Click(const std::string& path) {
        engine::Object* object = World().Find(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(object->GetComponent<engine::Button>()->Click());
    }

    // Members are destroyed from the bottom up, so the order matters: the desktop channel goes
    // before the event log and the world it refers to, and the folder goes last, after the log
    // file in it is done with.
    store_test::TempFolder folder;
    testing_support::SceneTestContext context;
    std::unique_ptr<app::EventLog> events;
    std::unique_ptr<app::DesktopChannel> desktop;
    // Points into `desktop` and owns nothing: null before Start, and not to be used after
    // `desktop` is reset.
    DesktopChannelHost* host = nullptr;
    std::vector<std::string> codes;
};

TEST_F(DesktopHost, RewardedVideoRoundTripWithTheSimCode) {
    Start(DesktopChannelOptions::ForSim("1"));
    EXPECT_EQ(engine::AndroidBridge::Current(), host);
    Manager().ShowReward();
    context.Step(29);  // half a second at 60 frames a second
    EXPECT_TRUE(codes.empty());
    // 29 frames are 0.48 s and 31 are 0.52 s, so the answer has to fall between the two checks.
    context.Step(2);
    EXPECT_EQ(codes, (std::vector<std::string>{"1"}));

    // The flag call comes first, then the message; both are outgoing.
    auto out = Events("channel_out");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["call"], "getVideoFlag");
    EXPECT_EQ(out[0]["result"], true);
    EXPECT_EQ(out[1]["code"], 5);
    EXPECT_EQ(out[1]["msg"], "");
    auto in = Events("channel_in");
    ASSERT_EQ(in.size(), 1u);
    // The payload is JSON text inside a JSON line and needs a second parse. Comparing the parsed
    // objects keeps the order of the keys from mattering.
    EXPECT_EQ(nlohmann::json::parse(in[0]["data"].get<std::string>()),
              (nlohmann::json{{"type", 7}, {"msg", "1"}}));
}

TEST_F(DesktopHost, TheSimCodeNoneNeverAnswers) {
    Start(DesktopChannelOptions::ForSim("none"));
    Manager().ShowReward();
    // Ten seconds, twenty times the delay of a normal sim answer.
    context.Step(600);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(Events("channel_in").empty());
}

TEST_F(DesktopHost, TheRunsChannelGoesWithIt) {
    // Takes out whatever channel was installed, so that the one found after Start is the run's
    // own; Use hands over the former one.
    auto before = PerchInterface::Use(nullptr);
    Start({});
    EXPECT_NE(dynamic_cast<channel::SDKInterfaceAndroid*>(&PerchInterface::Instance()), nullptr);
    desktop.reset();
    EXPECT_EQ(engine::AndroidBridge::Current(), nullptr);
    // Does two things: the null result shows that the run's channel was removed along with
    // `desktop`, and the earlier channel is put back for whatever runs next.
    EXPECT_EQ(PerchInterface::Use(std::move(before)), nullptr);
}

TEST_F(DesktopHost, ThePlayerPicksOnTheVideoPanel) {
    Start({});
    Manager().ShowReward();
    // Two seconds, well past the half second after which a sim run would have answered: here the
    // panel waits for the player.
    context.Step(120);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(host->Panels().IsShown(Panel::Video));
    Click("DesktopChannel/Video/ClosedEarly");
    EXPECT_FALSE(host->Panels().IsShown(Panel::Video));
    // The panel is already hidden after the click; the step lets the code arrive. Closing early
    // gives "0", watching to the end gives "1".
    context.Step();
    Manager().ShowReward();
    Click("DesktopChannel/Video/Watched");
    context.Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"0", "1"}));
}

TEST_F(DesktopHost, VideoFlagFalseSendsNothing) {
    DesktopChannelOptions options = DesktopChannelOptions::ForSim("1");
    // The sim code would otherwise produce an answer, so the empty `codes` below is due to this
    // flag.
    options.videoFlag = false;
    Start(options);
    Manager().ShowReward();
    context.Step(120);
    EXPECT_TRUE(codes.empty());
    auto out = Events("channel_out");
    ASSERT_EQ(out.size(), 1u) << "only the flag is asked";
    EXPECT_EQ(out[0]["call"], "getVideoFlag");
    EXPECT_EQ(out[0]["result"], false);
}

TEST_F(DesktopHost, LoginIsAnsweredAfterAShortDelay) {
    Start({});
    bool loggedIn = false;
    PerchInterface::Instance().OnLoginSuccess = [&] { loggedIn = true; };
    Manager().Login();
    context.Step(10);
    EXPECT_FALSE(loggedIn);
    // The answer is still out after 10 frames (0.17 s) and has to be in after 40 (0.67 s).
    context.Step(30);
    EXPECT_TRUE(loggedIn);
    // The same state that makes a further Login call send nothing.
    EXPECT_TRUE(channel::PerchCallback::InitCallback(World()).IsLogin);
}

TEST_F(DesktopHost, AdsShowPlaceholderPanels) {
    Start({});
    Manager().ShowBanner("0");
    EXPECT_TRUE(host->Panels().IsShown(Panel::Banner));
    Manager().HidenBanner();
    EXPECT_FALSE(host->Panels().IsShown(Panel::Banner));
    Manager().ShowInters();
    Manager().ShowBigNative();
    EXPECT_TRUE(host->Panels().IsShown(Panel::Interstitial));
    // The two panels are independent: both can be open, and closing the interstitial by its button
    // leaves the big native one to its own hide request.
    EXPECT_TRUE(host->Panels().IsShown(Panel::BigNative));
    Click("DesktopChannel/Interstitial/Close");
    EXPECT_FALSE(host->Panels().IsShown(Panel::Interstitial));
    Manager().HideBigNative();
    EXPECT_FALSE(host->Panels().IsShown(Panel::BigNative));
    World().ClearScene();  // the panels survive scene loads
    Manager().ShowBanner("0");
    EXPECT_TRUE(host->Panels().IsShown(Panel::Banner));
}

TEST_F(DesktopHost, InSimTheFullScreenPanelsCloseByThemselves) {
    Start(DesktopChannelOptions::ForSim("1"));
    Manager().ShowInters();
    Manager().ShowBigNative();
    context.Step(55);  // a little under a second at 60 frames a second
    EXPECT_TRUE(host->Panels().IsShown(Panel::Interstitial));
    EXPECT_TRUE(host->Panels().IsShown(Panel::BigNative));
    // 55 frames are 0.92 s and 65 are 1.08 s, so both panels have to close around the one second
    // mark.
    context.Step(10);
    EXPECT_FALSE(host->Panels().IsShown(Panel::Interstitial));
    EXPECT_FALSE(host->Panels().IsShown(Panel::BigNative));
}

// In `play` the back key asks first, as the channel SDK does on a phone: the exit dialog opens and the
// game goes on; the back key again closes it, as its cancel button does; only its confirm exits.
TEST_F(DesktopHost, TheBackKeyOpensTheExitDialogAndOnlyItsConfirmExits) {
    DesktopChannelOptions options;
    int exits = 0;
    // Counts the exits in place of ending the program, which would take the test run with it.
    options.onExit = [&] { ++exits; };
    Start(options);
    // Called for its side effect: the manager is what listens for the back key, and the step after
    // it activates it.
    Manager();
    context.Step();
    auto back = [&] {
        World().Input().PressKey(engine::KeyCode::Escape);
        context.Step();
    };
    auto dialogShown = [&] { return host->Panels().IsShown(Panel::Exit); };

    back();
    EXPECT_TRUE(dialogShown());
    context.Step(120);
    EXPECT_TRUE(dialogShown()) << "the dialog waits for the player";
    back();
    EXPECT_FALSE(dialogShown());
    // Opens the dialog for the second time, now to be closed by its own button.
    back();
    Click("DesktopChannel/Exit/Cancel");
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(exits, 0);

    // A request from the game opens the same dialog as the back key does.
    Manager().Exit();
    ASSERT_TRUE(dialogShown());
    Click("DesktopChannel/Exit/Confirm");
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(exits, 1);
}

// Headless nobody answers a dialog: each exit request, from the game or from the back and Home keys,
// is confirmed at once.
TEST_F(DesktopHost, InSimAnExitIsConfirmedAtOnce) {
    DesktopChannelOptions options = DesktopChannelOptions::ForSim("1");
    int exits = 0;
    options.onExit = [&] { ++exits; };
    Start(options);
    Manager().Exit();
    EXPECT_EQ(exits, 1);
    for (engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Home}) {
        World().Input().PressKey(key);
        // One step per key, so each press is handled in a frame of its own.
        context.Step();
    }
    // One exit from the direct call and one from each of the two keys.
    EXPECT_EQ(exits, 3);
    EXPECT_FALSE(host->Panels().IsShown(Panel::Exit));
}

TEST_F(DesktopHost, GameArchivesAreKeptAndAnswered) {
    Start({});
    std::vector<std::string> archives;
    PerchInterface::Instance().OnGameArchiveResult = [&](const std::string& msg) {
        // `at` throws when the answer has no gameArchive field, so a malformed answer cannot pass
        // as an empty archive.
        archives.push_back(nlohmann::json::parse(msg).at("gameArchive"));
    };
    // Goes out as slot and data joined by an underscore, and the data has underscores too: the
    // host has to split at the first one, giving "1" and the rest unchanged.
    Manager().setGameArchive("1", "存档的游戏数据_with_underscores");
    Manager().getGameArchive("1");
    Manager().ClearGameArchive("1");
    Manager().getGameArchive("1");
    context.Step();
    // Four calls, four answers: storing and reading both return the text, clearing returns an
    // empty one, and so does reading the cleared slot.
    EXPECT_EQ(archives, (std::vector<std::string>{"存档的游戏数据_with_underscores",
                                                  "存档的游戏数据_with_underscores", "", ""}));
}

}  // namespace
