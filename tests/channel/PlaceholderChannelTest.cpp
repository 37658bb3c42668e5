/*
 * Checks the channel implementations that work without a native SDK: SDKInterfaceDefault, which
 * logs each operation and switches on ad panels, and the iOS stubs. The fixture installs the
 * placeholder over its own world and gives an ADManager four inactive panels. Calls go in through
 * PerchInterface or SDKManager, and the tests read the result from the log, the active state of
 * the panels and IsLogin. Handlers are set in some tests to show that these implementations do not
 * call them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneTestContext.h"
#include "channel/ADManager.h"
#include "channel/ChannelTypes.h"
#include "channel/PerchCallback.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceDefault.h"
#include "channel/SDKInterfaceIOS.h"
#include "channel/SDKManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using channel::PerchInterface;

/// A world whose channel is the placeholder implementation, with the four panels on an ADManager.
class Placeholder : public ::testing::Test {
protected:
    void SetUp() override {
        previous = PerchInterface::Use(std::make_unique<channel::SDKInterfaceDefault>(World()));
        // The loop walks over the addresses of the four members, so each pass fills in one of
        // them. The panels start inactive, so an active one later shows that a call switched it
        // on.
        for (auto* panel : {&banner, &inter, &video, &bigNative}) {
            *panel = &World().CreateObject("panel");
            (*panel)->SetActive(false);
        }
        ads = &World().CreateObject("Ads").AddComponent<channel::ADManager>();
        ads->banner = banner;
        ads->inter = inter;
        ads->video = video;
        ads->bigNative = bigNative;
        context.Step();
    }
    // The placeholder was built over this world, so it is replaced here, while the context that
    // owns the world is still alive.
    void TearDown() override { PerchInterface::Use(std::move(previous)); }
    engine::World& World() { return context.World(); }

    testing_support::SceneTestContext context;
    std::unique_ptr<PerchInterface> previous;
    engine::Object *banner = nullptr, *inter = nullptr, *video = nullptr, *bigNative = nullptr;
    channel::ADManager* ads = nullptr;
};

// An operation and the exact first line it has to log, with both languages and the punctuation as
// written.
struct Case {
    const char* line;
    std::function<void(PerchInterface&)> call;
};

TEST_F(Placeholder, EveryOperationWritesItsLine) {
    const std::vector<Case> cases = {
        {"登录/Login", [](PerchInterface& p) { p.Login(); }},
        {"切换账号/SwitchAccount", [](PerchInterface& p) { p.SwitchAccount(); }},
        {"登出/Logout", [](PerchInterface& p) { p.Logout(); }},
        {"显示闪屏/ShowSplash", [](PerchInterface& p) { p.ShowSplash(); }},
        {"显示横幅/ShowBanner:0", [](PerchInterface& p) { p.ShowBanner("0"); }},
        {"关闭横幅/HideBanner", [](PerchInterface& p) { p.HideBanner(); }},
        {"播放插屏广告/Play InterstitialAd  ads", [](PerchInterface& p) { p.ShowInters(); }},
        {"播放激励视频广告/Play RewardVideo ads", [](PerchInterface& p) { p.ShowReward(); }},
        {"播放大图广告/showBigNative", [](PerchInterface& p) { p.showBigNative(); }},
        {"点击大图广告/checkBigNative", [](PerchInterface& p) { p.checkBigNative(); }},
        {"关闭大图广告/hideBigNative", [](PerchInterface& p) { p.hideBigNative(); }},
        {"退出/Exit", [](PerchInterface& p) { p.Exit(); }},
        {"查询游戏数据/queryGameData：1.0.1", [](PerchInterface& p) { p.queryGameData("1.0.1"); }},
        {"游戏存档/Game save", [](PerchInterface& p) { p.setGameArchive("1", "x"); }},
        {"游戏读档/Game loading", [](PerchInterface& p) { p.getGameArchive("1"); }},
        {"清理存档/Clear Game Archive", [](PerchInterface& p) { p.ClearGameArchive("1"); }},
        {"打开论坛/Openforum", [](PerchInterface& p) { p.Openforum(); }},
        {"打开更多游戏/OpenMoreGame", [](PerchInterface& p) { p.OpenMoreGame(); }},
        {"打点调用/UmCustomEvent", [](PerchInterface& p) { p.UmCustomEvent("e"); }},
        {"多参数自定义打点/UmCustomEvents", [](PerchInterface& p) { p.UmCustomEvents("Coin", "100"); }},
        {"注册打点/RegisterEven", [](PerchInterface& p) { p.UmRegisterEvent("e"); }},
        {"敏感词检测/get Blocked Words", [](PerchInterface& p) { p.getBlockedWords("sb"); }},
        {"渠道号/request Channel Value", [](PerchInterface& p) { EXPECT_EQ(p.requestChannelValue(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new sink for each case makes Lines()[0] the first line of this call and not one left
        // by an earlier case.
        engine::MemoryLogSink log;
        c.call(PerchInterface::Instance());
        // Stops before the index below would read an empty list. Lines after the first are not
        // compared.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines()[0].text, c.line);
    }
    PerchInterface& channel = PerchInterface::Instance();
    // The flag queries answer without logging, unlike the operations above, so this sink has to
    // stay empty.
    engine::MemoryLogSink quiet;
    EXPECT_TRUE(channel.getIntersFlag());
    EXPECT_TRUE(channel.getVideoFlag());
    EXPECT_TRUE(channel.getBigNativeFlag());
    EXPECT_TRUE(channel.isSupportExit());
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST_F(Placeholder, AdCallsSwitchThePanelsOn) {
    PerchInterface& channel = PerchInterface::Instance();
    channel.ShowBanner("0");
    EXPECT_TRUE(banner->ActiveSelf());
    channel.HideBanner();
    // Hiding the banner does switch its panel off, in contrast to hideBigNative further down.
    EXPECT_FALSE(banner->ActiveSelf());
    channel.ShowInters();
    channel.showBigNative();
    EXPECT_TRUE(inter->ActiveSelf());
    EXPECT_TRUE(bigNative->ActiveSelf());
    channel.hideBigNative();
    EXPECT_TRUE(bigNative->ActiveSelf());  // the panels close themselves
    // No video was asked for, so its panel has stayed inactive: each call reaches only its own
    // panel.
    EXPECT_FALSE(video->ActiveSelf());
}

TEST_F(Placeholder, ARewardedVideoShowsThePanelAndNeverCallsTheHandler) {
    bool called = false;
    PerchInterface::Instance().OnRewardVideo = [&](const std::string&) { called = true; };
    channel::SDKManager::Instance(World()).ShowReward();
    // Several frames pass so that a handler called with a short delay would be noticed too.
    context.Step(5);
    EXPECT_TRUE(video->ActiveSelf());
    EXPECT_FALSE(called);
}

TEST_F(Placeholder, LoginAndLogoutSetIsLoginWithoutHandlers) {
    bool called = false;
    PerchInterface::Instance().OnLoginSuccess = [&] { called = true; };
    channel::SDKManager& manager = channel::SDKManager::Instance(World());
    // The manager sets IsLogin on the receiver without going through OnLoginSuccess, so code that
    // waits for that handler hears nothing from the placeholder.
    manager.Login();
    EXPECT_TRUE(channel::PerchCallback::InitCallback(World()).IsLogin);
    manager.Logout();
    // InitCallback returns the one receiver of this world, so this reads the same flag that Login
    // set.
    EXPECT_FALSE(channel::PerchCallback::InitCallback(World()).IsLogin);
    EXPECT_FALSE(called);
}

TEST_F(Placeholder, UnsetPanelsAreSkippedAndADestroyedManagerHearsNothing) {
    // Clears only the reference held by the manager; the panel object itself stays in the world.
    // ShowBanner must then pass over the missing panel.
    ads->banner.Reset();
    PerchInterface::Instance().ShowBanner("0");
    World().Destroy(ads->Owner());
    // The frame lets the destruction take effect. The later ShowInters must then find no listener
    // and leave the panel off.
    context.Step();
    PerchInterface::Instance().ShowInters();
    EXPECT_FALSE(inter->ActiveSelf());
}

TEST_F(Placeholder, PanelsComeFromSceneFields) {
    engine::Reflection& types = World().Assets().Reflection();
    channel::RegisterChannelTypes(types);
    // Scene files name components and fields by text, so the type and its four panel fields have
    // to be found under exactly these names.
    const engine::TypeInfo* info = World().Types().Find("ADManager");
    ASSERT_NE(info, nullptr);
    for (const char* field : {"banner", "inter", "video", "bigNative"})
        EXPECT_NE(types.FindField(*info, field), nullptr);
    const engine::TypeInfo* receiver = World().Types().Find("PerchCallback");
    ASSERT_NE(receiver, nullptr);
    // Queued messages find their method by this name, odd spelling included; renaming it on one
    // side only would stop the replies from arriving.
    EXPECT_EQ(receiver->messages.count("recieveMessageFromAndroid"), 1u);
}

// Big-native ads are the one flag answered with false. ShowReward logs a single line and leaves
// the reward handler alone, and the three other operations tried here log nothing.
TEST(IOSStubs, FlagsAnswerAsWrittenAndARewardOnlyLogs) {
    channel::SDKInterfaceIOS ios;
    bool called = false;
    ios.OnRewardVideo = [&](const std::string&) { called = true; };
    engine::MemoryLogSink log;
    EXPECT_TRUE(ios.getIntersFlag());
    EXPECT_TRUE(ios.getVideoFlag());
    EXPECT_TRUE(ios.isSupportExit());
    EXPECT_FALSE(ios.getBigNativeFlag());
    EXPECT_EQ(ios.requestChannelValue(), 0);
    ios.Login();
    ios.ShowBanner("0");
    ios.Exit();
    EXPECT_TRUE(log.Lines().empty());
    ios.ShowReward();
    // The sink was empty just before ShowReward, so the one line in it must come from that call.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "IOS激励视频调用");
    EXPECT_FALSE(called);
}

}  // namespace
