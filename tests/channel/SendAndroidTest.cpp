#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChannelScope.h"
#include "channel/SDKManager.h"
#include "channel/SendAndroid.h"
#include "engine/core/Log.h"

namespace {

using channel::PerchInterface;
using channel::SDKManager;
using channel::SendAndroid;
using testing_support::ChannelScope;
using testing_support::RecordingBridge;

struct Case {
    const char* name;
    std::function<void(SDKManager&, PerchInterface&)> call;
    int code;
    std::string text;
};

TEST(SendAndroid, EveryOutgoingMessageCarriesItsCodeAndText) {
    const std::vector<Case> cases = {
        {"Login", [](SDKManager& m, PerchInterface&) { m.Login(); }, SendAndroid::Login, ""},
        {"ShowInters", [](SDKManager& m, PerchInterface&) { m.ShowInters(); }, SendAndroid::ShowInterVideo, ""},
        {"ShowBanner", [](SDKManager& m, PerchInterface&) { m.ShowBanner("0"); }, SendAndroid::BannerAD, "0"},
        {"ShowBanner text", [](SDKManager& m, PerchInterface&) { m.ShowBanner("top 横幅"); }, SendAndroid::BannerAD,
         "top 横幅"},
        {"ShowReward", [](SDKManager& m, PerchInterface&) { m.ShowReward(); }, SendAndroid::ShowRewardedVideo, ""},
        {"Exit", [](SDKManager& m, PerchInterface&) { m.Exit(); }, SendAndroid::Exit, ""},
        {"ShowSplash", [](SDKManager& m, PerchInterface&) { m.ShowSplash(); }, SendAndroid::ShowSplash, ""},
        {"QueryGameDate", [](SDKManager& m, PerchInterface&) { m.QueryGameDate("1.0.1"); }, SendAndroid::queryGameData,
         "1.0.1"},
        {"Openforum", [](SDKManager&, PerchInterface& p) { p.Openforum(); }, SendAndroid::OpenMoment, ""},
        {"HidenBanner", [](SDKManager& m, PerchInterface&) { m.HidenBanner(); }, SendAndroid::HideBanner, ""},
        {"HideBigNative", [](SDKManager& m, PerchInterface&) { m.HideBigNative(); }, SendAndroid::hideBigNative, ""},
        {"checkBigNative", [](SDKManager&, PerchInterface& p) { p.checkBigNative(); }, SendAndroid::checkBigNative, ""},
        {"OpenMoreGame", [](SDKManager&, PerchInterface& p) { p.OpenMoreGame(); }, SendAndroid::OpenMoreGame, ""},
        {"ShowBigNative", [](SDKManager& m, PerchInterface&) { m.ShowBigNative(); }, SendAndroid::showBigNative, ""},
        {"UmCustomEvent", [](SDKManager& m, PerchInterface&) { m.UmCustomEvent("CustomEvent"); },
         SendAndroid::UmCustomEvent, "CustomEvent"},
        {"UmCustomEvents", [](SDKManager& m, PerchInterface&) { m.UmCustomEvents("Coin", "100"); },
         SendAndroid::UmCustomEvent, "Coin 100"},
        {"switchAccount", [](SDKManager& m, PerchInterface&) { m.switchAccount(); }, SendAndroid::switchAccount, ""},
        {"Logout", [](SDKManager& m, PerchInterface&) { m.Logout(); }, SendAndroid::onLogout, ""},
        {"UmRegisterEvent", [](SDKManager&, PerchInterface& p) { p.UmRegisterEvent("Signup"); },
         SendAndroid::UmRegisterEvent, "Signup"},
        {"setGameArchive", [](SDKManager& m, PerchInterface&) { m.setGameArchive("1", "存档的游戏数据"); },
         SendAndroid::setGameArchive, "1_存档的游戏数据"},
        {"getGameArchive", [](SDKManager& m, PerchInterface&) { m.getGameArchive("1"); }, SendAndroid::getGameArchive,
         "1"},
        {"getBlockedWords", [](SDKManager& m, PerchInterface&) { m.getBlockedWords("sb"); }, SendAndroid::getBlockedWords,
         "sb"},
        {"getBlockedWords empty", [](SDKManager& m, PerchInterface&) { m.getBlockedWords(""); },
         SendAndroid::getBlockedWords, "default"},
        {"ClearGameArchive", [](SDKManager& m, PerchInterface&) { m.ClearGameArchive("1"); },
         SendAndroid::ClearGameArchive, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelScope scope;
        SDKManager& manager = SDKManager::Instance(scope.World());
        c.call(manager, scope.Channel());
        EXPECT_EQ(scope.bridge.sent, (std::vector<RecordingBridge::Sent>{{c.code, c.text}}));
    }
}

TEST(SendAndroid, FlagsAndTheChannelValueAreDirectCalls) {
    ChannelScope scope;
    PerchInterface& channel = scope.Channel();
    scope.bridge.flags = {{"getIntersFlag", false}, {"getVideoFlag", true}, {"getBigNativeFlag", false},
                          {"isSupportExit", true}};
    EXPECT_FALSE(channel.getIntersFlag());
    EXPECT_TRUE(channel.getVideoFlag());
    EXPECT_FALSE(channel.getBigNativeFlag());
    EXPECT_TRUE(channel.isSupportExit());
    EXPECT_EQ(channel.requestChannelValue(), 7);
    EXPECT_EQ(scope.bridge.calls, (std::vector<std::string>{"getIntersFlag", "getVideoFlag", "getBigNativeFlag",
                                                             "isSupportExit", "requestChannelValue"}));
    EXPECT_TRUE(scope.bridge.sent.empty());
}

TEST(SendAndroid, ShowCallsWaitForTheirFlag) {
    ChannelScope scope;
    SDKManager& manager = SDKManager::Instance(scope.World());
    scope.bridge.flags = {{"getIntersFlag", false}, {"getVideoFlag", false}, {"getBigNativeFlag", false}};
    manager.ShowInters();
    manager.ShowReward();
    manager.ShowBigNative();
    EXPECT_TRUE(scope.bridge.sent.empty());
    EXPECT_EQ(scope.bridge.calls, (std::vector<std::string>{"getIntersFlag", "getVideoFlag", "getBigNativeFlag"}));
}

TEST(SendAndroid, BridgeErrorsAreLoggedAndFallBack) {
    ChannelScope scope;
    PerchInterface& channel = scope.Channel();
    scope.bridge.failing = true;
    engine::MemoryLogSink log;
    channel.Login();
    EXPECT_FALSE(channel.getIntersFlag());
    EXPECT_FALSE(channel.getVideoFlag());
    EXPECT_FALSE(channel.getBigNativeFlag());
    EXPECT_FALSE(channel.isSupportExit());
    EXPECT_EQ(channel.requestChannelValue(), 0);
    EXPECT_TRUE(scope.bridge.sent.empty());
    ASSERT_EQ(log.Lines().size(), 6u);
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_NE(line.text.find("bridge failure for the test"), std::string::npos) << line.text;
    }
}

TEST(SendAndroid, WithoutAnActivityNothingIsSent) {
    testing_support::RecordingBridge bridge;
    bridge.failing = true;
    engine::AndroidBridge::Scope installed(bridge);
    engine::MemoryLogSink log;
    channel::SDKInterfaceAndroid channel;  // currentActivity cannot be read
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
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
