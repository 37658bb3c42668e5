/*
 * Checks the outgoing half of the channel: the code and text a request puts on the bridge, the
 * queries that return a value directly, and what callers get when the platform cannot be reached.
 * Requests start at SDKManager or at PerchInterface and end in the bridge's `sent` list, while
 * queries end in `calls`, so the two lists tell them apart. The last two tests build
 * SDKInterfaceAndroid themselves, because what it finds at construction decides how its later
 * calls behave.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChannelScope.h"
#include "channel/SDKManager.h"
#include "engine/core/Log.h"

namespace {

using channel::PerchInterface;
using channel::SDKManager;
using testing_support::ChannelScope;
using testing_support::RecordingBridge;

// One row of the table below. `call` gets both the manager and the channel because some requests
// are made on PerchInterface directly; `name` just labels a failure.
struct Case {
    const char* name;
    std::function<void(SDKManager&, PerchInterface&)> call;
    int code;
    std::string text;
};

// Calls with two arguments are joined into one text. UmCustomEvents uses a space, so "Coin" and ""
// give "Coin " with the space kept; setGameArchive uses an underscore and leaves those inside its
// arguments alone, so "1_2" and "a_b" give "1_2_a_b". getBlockedWords turns an empty word into
// "default" but passes a single blank unchanged.
TEST(SendAndroid, EveryOutgoingMessageCarriesItsCodeAndText) {
    // Codes as the native side knows them: literal numbers, so a wrong constant shows here.
    const std::vector<Case> cases = {
        {"Login", [](SDKManager& m, PerchInterface&) { m.Login(); }, 1, ""},
        {"ShowInters", [](SDKManager& m, PerchInterface&) { m.ShowInters(); }, 3, ""},
        {"ShowBanner", [](SDKManager& m, PerchInterface&) { m.ShowBanner("0"); }, 4, "0"},
        {"ShowBanner text", [](SDKManager& m, PerchInterface&) { m.ShowBanner("top 横幅"); }, 4, "top 横幅"},
        {"ShowReward", [](SDKManager& m, PerchInterface&) { m.ShowReward(); }, 5, ""},
        {"Exit", [](SDKManager& m, PerchInterface&) { m.Exit(); }, 8, ""},
        {"ShowSplash", [](SDKManager& m, PerchInterface&) { m.ShowSplash(); }, 11, ""},
        {"QueryGameDate", [](SDKManager& m, PerchInterface&) { m.QueryGameDate("1.0.1"); }, 12, "1.0.1"},
        {"Openforum", [](SDKManager&, PerchInterface& p) { p.Openforum(); }, 13, ""},
        {"HidenBanner", [](SDKManager& m, PerchInterface&) { m.HidenBanner(); }, 14, ""},
        {"HideBigNative", [](SDKManager& m, PerchInterface&) { m.HideBigNative(); }, 16, ""},
        {"checkBigNative", [](SDKManager&, PerchInterface& p) { p.checkBigNative(); }, 17, ""},
        {"OpenMoreGame", [](SDKManager&, PerchInterface& p) { p.OpenMoreGame(); }, 18, ""},
        {"ShowBigNative", [](SDKManager& m, PerchInterface&) { m.ShowBigNative(); }, 19, ""},
        {"UmCustomEvent", [](SDKManager& m, PerchInterface&) { m.UmCustomEvent("CustomEvent"); }, 20,
         "CustomEvent"},
        {"UmCustomEvents", [](SDKManager& m, PerchInterface&) { m.UmCustomEvents("Coin", "100"); }, 20,
         "Coin 100"},
        {"UmCustomEvents empty value", [](SDKManager& m, PerchInterface&) { m.UmCustomEvents("Coin", ""); },
         20, "Coin "},
        {"switchAccount", [](SDKManager& m, PerchInterface&) { m.switchAccount(); }, 22, ""},
        {"Logout", [](SDKManager& m, PerchInterface&) { m.Logout(); }, 23, ""},
        {"UmRegisterEvent", [](SDKManager&, PerchInterface& p) { p.UmRegisterEvent("Signup"); }, 24,
         "Signup"},
        {"setGameArchive", [](SDKManager& m, PerchInterface&) { m.setGameArchive("1", "存档的游戏数据"); },
         25, "1_存档的游戏数据"},
        {"setGameArchive with underscores",
         [](SDKManager& m, PerchInterface&) { m.setGameArchive("1_2", "a_b"); }, 25, "1_2_a_b"},
        {"getGameArchive", [](SDKManager& m, PerchInterface&) { m.getGameArchive("1"); }, 26, "1"},
        {"getBlockedWords", [](SDKManager& m, PerchInterface&) { m.getBlockedWords("sb"); }, 30, "sb"},
        {"getBlockedWords empty", [](SDKManager& m, PerchInterface&) { m.getBlockedWords(""); }, 30,
         "default"},
        {"getBlockedWords blank", [](SDKManager& m, PerchInterface&) { m.getBlockedWords(" "); }, 30, " "},
        {"ClearGameArchive", [](SDKManager& m, PerchInterface&) { m.ClearGameArchive("1"); }, 31, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scope for each row starts with an empty `sent` list, so comparing the whole list
        // also proves that the call sent exactly one message. No flags are set here, and the
        // bridge answers true for an unlisted one, so the Show calls that ask a flag first get
        // through.
        ChannelScope scope;
        SDKManager& manager = SDKManager::Instance(scope.World());
        c.call(manager, scope.Channel());
        EXPECT_EQ(scope.bridge.sent, (std::vector<RecordingBridge::Sent>{{c.code, c.text}}));
    }
}

TEST(SendAndroid, FlagsAndTheChannelValueAreDirectCalls) {
    ChannelScope scope;
    PerchInterface& channel = scope.Channel();
    // Neighbouring flags have opposite answers, so a method that asked for the one next to it
    // would return the wrong value.
    scope.bridge.flags = {{"getIntersFlag", false},
                          {"getVideoFlag", true},
                          {"getBigNativeFlag", false},
                          {"isSupportExit", true}};
    EXPECT_FALSE(channel.getIntersFlag());
    EXPECT_TRUE(channel.getVideoFlag());
    EXPECT_FALSE(channel.getBigNativeFlag());
    EXPECT_TRUE(channel.isSupportExit());
    // 7 is the bridge's preset value and differs from 0, which is what the channel returns on
    // failure.
    EXPECT_EQ(channel.requestChannelValue(), 7);
    EXPECT_EQ(scope.bridge.calls,
              (std::vector<std::string>{"getIntersFlag", "getVideoFlag", "getBigNativeFlag", "isSupportExit",
                                        "requestChannelValue"}));
    EXPECT_TRUE(scope.bridge.sent.empty());
}

TEST(SendAndroid, ShowCallsWaitForTheirFlagAndHideCallsDoNot) {
    ChannelScope scope;
    SDKManager& manager = SDKManager::Instance(scope.World());
    scope.bridge.flags = {{"getIntersFlag", false}, {"getVideoFlag", false}, {"getBigNativeFlag", false}};
    manager.ShowInters();
    manager.ShowReward();
    manager.ShowBigNative();
    EXPECT_TRUE(scope.bridge.sent.empty());
    // Each refused request still asked its own flag, once and in call order.
    EXPECT_EQ(scope.bridge.calls,
              (std::vector<std::string>{"getIntersFlag", "getVideoFlag", "getBigNativeFlag"}));
    manager.HidenBanner();
    manager.HideBigNative();
    EXPECT_EQ(scope.bridge.sent, (std::vector<RecordingBridge::Sent>{{14, ""}, {16, ""}}));
    // Still 3 after the two hide calls: they asked no flag, although the big native flag is false.
    EXPECT_EQ(scope.bridge.calls.size(), 3u);
}

TEST(SendAndroid, BridgeErrorsAreLoggedAndFallBack) {
    ChannelScope scope;
    PerchInterface& channel = scope.Channel();
    // Switched on once the channel is in hand, so that the calls below fail and not the channel's
    // construction.
    scope.bridge.failing = true;
    engine::MemoryLogSink log;
    channel.Login();
    // A query that fails reads as false, so a caller treats the feature as unavailable instead of
    // having to handle an exception.
    EXPECT_FALSE(channel.getIntersFlag());
    EXPECT_FALSE(channel.getVideoFlag());
    EXPECT_FALSE(channel.getBigNativeFlag());
    EXPECT_FALSE(channel.isSupportExit());
    EXPECT_EQ(channel.requestChannelValue(), 0);
    EXPECT_TRUE(scope.bridge.sent.empty());
    // One line for each of the six calls: Login, four flags and the channel value.
    ASSERT_EQ(log.Lines().size(), 6u);
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        // The text of the bridge's own exception has to reach the log, not just a general failure
        // notice.
        EXPECT_NE(line.text.find("bridge failure for the test"), std::string::npos) << line.text;
    }
}

TEST(SendAndroid, WithoutAnActivityNothingIsSent) {
    testing_support::RecordingBridge bridge;
    // Makes GetStaticObject raise while the channel below is being built.
    bridge.failing = true;
    engine::AndroidBridge::Scope installed(bridge);
    // Has to exist before the channel, whose constructor already logs the failed read.
    engine::MemoryLogSink log;
    channel::SDKInterfaceAndroid channel;  // currentActivity cannot be read
    // The bridge works again, but the channel does not read the activity a second time: ShowReward
    // sends nothing and the flag falls back to false.
    bridge.failing = false;
    channel.ShowReward();
    EXPECT_FALSE(channel.getVideoFlag());
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_TRUE(log.Contains("cannot read currentActivity"));
}

TEST(SendAndroid, WithoutABridgeNothingIsSent) {
    engine::MemoryLogSink log;
    channel::SDKInterfaceAndroid channel;
    channel.Exit();
    EXPECT_FALSE(channel.isSupportExit());
    EXPECT_EQ(channel.requestChannelValue(), 0);
    // The sink was in place before the channel was built, so this total covers the construction as
    // well as the three calls.
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
