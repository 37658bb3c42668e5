/*
 * Drives the channel from C++ to a Java fixture activity and back over a real JVM. A call on
 * SDKManager goes through the PerchInterface in use and the bridge to the activity, which records
 * it as text. A reply from Java waits until the next Step of the world, which hands it to a
 * handler. The PerchInterface in use, the event manager and the JVM outlast a single test, so what
 * a test puts there has to be taken back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SceneTestContext.h"
#include "channel/ChannelTypes.h"
#include "channel/EventManager.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceAndroid.h"
#include "channel/SDKManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/jni/JniBridge.h"
#include "jni/JavaVmEnvironment.h"

namespace {

using channel::PerchInterface;
using channel::SDKManager;

constexpr const char* hostActivity = "com/stackrise/fixture/HostActivity";

/// Every message the fixture activity received, as "code:text".
std::vector<std::string> ReceivedMessages() {
    return testing_support::CallStaticStrings(hostActivity, "receivedMessages");
}

/// A world whose channel is SDKInterfaceAndroid over JNI to a fresh fixture activity.
class JniChannel : public ::testing::Test {
protected:
    // Member order carries the lifetimes: the bridge takes the message queue of context's world
    // and installed takes the bridge, so they are built in that order and torn down in reverse.
    JniChannel() : bridge(testing_support::TestJavaVm(), context.World().Messages()), installed(bridge) {
        testing_support::CallStaticVoid(hostActivity, "install");
        channel::RegisterChannelTypes(context.World().Assets().Reflection());
        // Use hands back the interface that was in place. The destructor puts it back while the
        // bridge still exists, because a destructor's body runs before its members are destroyed.
        previous = PerchInterface::Use(std::make_unique<channel::SDKInterfaceAndroid>());
    }
    ~JniChannel() override { PerchInterface::Use(std::move(previous)); }

    engine::World& World() { return context.World(); }

    testing_support::SceneTestContext context;
    engine::JniBridge bridge;
    engine::AndroidBridge::Scope installed;
    std::unique_ptr<PerchInterface> previous;
};

/// Counts the ReturnGame dispatches.
struct ReturnGameCounter : channel::IClientEventListener {
    void OnClientEventHandler(channel::ClientEventType, const channel::ClientEventParams&) override {
        ++count;
    }
    int count = 0;
};

TEST_F(JniChannel, RewardedVideoRoundTrip) {
    SDKManager& manager = SDKManager::Instance(World());
    ReturnGameCounter returnGame;
    // The listener is used by reference, as the count read below shows, so it must be unregistered
    // before this local goes out of scope.
    channel::EventManager::Instance().RegisterClientEventListener(channel::ClientEventType::ReturnGame,
                                                                  returnGame);
    std::vector<std::string> codes;
    std::thread::id handlerThread;
    PerchInterface::Instance().OnRewardVideo = [&](const std::string& code) {
        codes.push_back(code);
        handlerThread = std::this_thread::get_id();
    };

    manager.ShowReward();
    channel::EventManager::Instance().UnRegisterClientEventListener(channel::ClientEventType::ReturnGame,
                                                                    returnGame);
    // The ReturnGame event and the outgoing message both happen inside ShowReward, before a frame
    // is stepped.
    EXPECT_EQ(returnGame.count, 1);
    EXPECT_EQ(ReceivedMessages(), (std::vector<std::string>{"5:"}));
    // The fixture answered from a Java thread of its own; the answer waits for the next frame.
    EXPECT_TRUE(codes.empty());
    context.Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"1"}));
    // The reply began on a Java thread, yet the handler has to run on the thread that steps the
    // world.
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
}

TEST_F(JniChannel, RepliesFromJavaKeepTheirText) {
    // The gift emoji needs two UTF-16 units and four UTF-8 bytes, so the text comes back whole
    // only if surrogate pairs are joined on the way: 5 units in Java, 11 bytes here.
    testing_support::SetStaticString(hostActivity, "rewardCode", "领取 🎁");
    std::vector<std::string> codes;
    PerchInterface::Instance().OnRewardVideo = [&](const std::string& code) { codes.push_back(code); };
    SDKManager::Instance(World()).ShowReward();
    context.Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"领取 🎁"}));
}

TEST_F(JniChannel, VideoFlagFalseSendsNothing) {
    testing_support::SetStaticBoolean(hostActivity, "videoFlag", false);
    bool called = false;
    PerchInterface::Instance().OnRewardVideo = [&](const std::string&) { called = true; };
    SDKManager::Instance(World()).ShowReward();
    // Five frames, where the round trip above needs one, give a stray reply time to show.
    context.Step(5);
    EXPECT_TRUE(ReceivedMessages().empty());
    EXPECT_FALSE(called);
}

TEST_F(JniChannel, MessagesAndDirectCallsCrossIntact) {
    SDKManager& manager = SDKManager::Instance(World());
    manager.setGameArchive("1", "存档的游戏数据/Game data 🎮");
    manager.UmCustomEvents("Coin", "100");
    manager.getBlockedWords("");
    // A message is its code, a colon and the arguments joined into one text: an underscore joins
    // those of the archive, a space those of the custom event. The empty argument of
    // getBlockedWords arrives as "default".
    EXPECT_EQ(ReceivedMessages(),
              (std::vector<std::string>{"25:1_存档的游戏数据/Game data 🎮", "20:Coin 100", "30:default"}));
    PerchInterface& channel = PerchInterface::Instance();
    // These calls return their answer at once, without a frame in between. The 42 cannot be
    // mistaken for the 0 that requestChannelValue gives when there is no activity.
    EXPECT_TRUE(channel.getIntersFlag());
    EXPECT_TRUE(channel.getBigNativeFlag());
    EXPECT_FALSE(channel.isSupportExit());
    EXPECT_EQ(channel.requestChannelValue(), 42);
}

TEST_F(JniChannel, JavaExceptionsBecomeErrorLinesAndFallbacks) {
    testing_support::SetStaticBoolean(hostActivity, "failFlags", true);
    engine::MemoryLogSink log;
    SDKManager& manager = SDKManager::Instance(World());
    EXPECT_FALSE(manager.IsVideoFlag());
    manager.ShowInters();
    EXPECT_TRUE(ReceivedMessages().empty());
    // Two failing calls, two lines: IsVideoFlag falls back to false, and ShowInters stops without
    // sending a message.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("flags unavailable"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(JniChannel, BridgeErrorsNameWhatFailed) {
    engine::PlatformObjectRef activity =
        bridge.GetStaticObject(engine::AndroidBridge::playerClass, "currentActivity");
    // Fatal on null, because the cases below dereference it.
    ASSERT_TRUE(activity);
    struct Case {
        std::function<void()> call;
        const char* expected;
    };
    // The cases fail in different places: inside the Java method, in the lookup of a method, class
    // or field, and in the bridge's own check of the object. JNI looks a method up by its return
    // type too, so asking for getVideoFlag as an int finds none.
    const std::vector<Case> cases = {
        {[&] { bridge.Call(*activity, "ReciveMessageFromOrvel", 99, ""); }, "code 99 is not served"},
        {[&] { bridge.CallBool(*activity, "noSuchMethod"); }, "NoSuchMethodError"},
        {[&] { bridge.CallInt(*activity, "getVideoFlag"); }, "NoSuchMethodError"},
        {[&] { bridge.GetStaticObject("com.stackrise.NoSuchClass", "x"); }, "NoClassDefFoundError"},
        {[&] { bridge.GetStaticObject(engine::AndroidBridge::playerClass, "noSuchField"); },
         "NoSuchFieldException"},
        {[&] {
             engine::PlatformObject foreign;
             bridge.CallBool(foreign, "getVideoFlag");
         },
         "not an object of this bridge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const engine::BridgeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // The bridge reports by C++ exception; a Java exception left pending behind it would spoil the
    // next JNI call.
    EXPECT_FALSE(testing_support::TestJniEnv().ExceptionCheck());
}

TEST_F(JniChannel, ANullActivityLeavesTheChannelSilent) {
    JNIEnv& env = testing_support::TestJniEnv();
    jclass player = env.FindClass("com/stackrise/engine/EnginePlayer");
    // Cleared after the fixture has installed its activity, so the channel finds null when it
    // looks for one.
    env.SetStaticObjectField(player, env.GetStaticFieldID(player, "currentActivity", "Ljava/lang/Object;"),
                             nullptr);
    env.DeleteLocalRef(player);
    engine::MemoryLogSink log;
    channel::SDKInterfaceAndroid channel;
    channel.Login();
    EXPECT_EQ(channel.requestChannelValue(), 0);
    EXPECT_TRUE(log.Contains("currentActivity is null"));
    EXPECT_TRUE(ReceivedMessages().empty());
}

TEST_F(JniChannel, NullTextsFromJavaAreDroppedWithAnErrorLine) {
    JNIEnv& env = testing_support::TestJniEnv();
    jclass player = env.FindClass("com/stackrise/engine/EnginePlayer");
    jmethodID send = env.GetStaticMethodID(player, "SendMessage",
                                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    jstring receiver = env.NewStringUTF("MarReceive");
    jstring method = env.NewStringUTF("recieveMessageFromAndroid");
    SDKManager::Instance(World());
    env.CallStaticVoidMethod(player, send, receiver, method, nullptr);
    // The first message lacks its text, this one its receiver as well.
    env.CallStaticVoidMethod(player, send, nullptr, method, nullptr);
    // The sink is made after both sends, so the lines counted come from the Step that delivers
    // them, one for each message.
    engine::MemoryLogSink log;
    context.Step();
    EXPECT_EQ(log.Lines().size(), 2u);
    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Error) << line.text;
    env.DeleteLocalRef(receiver);
    env.DeleteLocalRef(method);
    env.DeleteLocalRef(player);
}

}  // namespace
