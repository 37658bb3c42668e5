/*
 * Runs SDKManager against the RecordingBridge held by a ChannelScope and reads the outcome from
 * that bridge, the event manager and the log. The tests follow the manager from its creation
 * through its ReturnGame registration and the keys it watches to its destruction, and take a
 * rewarded video request out and back. A request shows on the bridge as soon as the call returns,
 * whereas key presses, queued messages and a plain Destroy need scope.Step() before their effect
 * can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelScope.h"
#include "channel/EventManager.h"
#include "channel/PerchCallback.h"
#include "channel/SDKManager.h"
#include "channel/SendAndroid.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using channel::ClientEventType;
using channel::SDKManager;
using channel::SendAndroid;
using testing_support::ChannelScope;
using testing_support::RecordingBridge;

// Adds 1 for an exact name match, so a missing object gives 0 and a duplicate gives 2.
std::size_t CountNamed(engine::World& world, const std::string& name) {
    std::size_t n = 0;
    for (engine::Object* o : world.Objects()) n += o->Name() == name;
    return n;
}

TEST(SDKManager, InstanceIsMadeOnceWithItsReceiverAndSurvivesSceneLoads) {
    ChannelScope scope;
    SDKManager& first = SDKManager::Instance(scope.World());
    EXPECT_EQ(&SDKManager::Instance(scope.World()), &first);
    // Counted after two Instance calls: had the second one made another manager or receiver, the
    // count would be 2.
    EXPECT_EQ(CountNamed(scope.World(), "SDKManager"), 1u);
    EXPECT_EQ(CountNamed(scope.World(), "MarReceive"), 1u);
    EXPECT_TRUE(first.Owner().SurvivesSceneLoad());
    scope.World().ClearScene();
    EXPECT_EQ(&SDKManager::Instance(scope.World()), &first);
}

TEST(SDKManager, ADestroyedManagerIsMadeAgain) {
    ChannelScope scope;
    SDKManager& first = SDKManager::Instance(scope.World());
    // Takes effect without a step, so the very next Instance call has to notice the loss. `first`
    // must not be used from here on.
    scope.World().DestroyImmediate(first.Owner());
    SDKManager& second = SDKManager::Instance(scope.World());
    EXPECT_EQ(CountNamed(scope.World(), "SDKManager"), 1u);
    second.ShowSplash();
    EXPECT_EQ(scope.bridge.sent, (std::vector<RecordingBridge::Sent>{{SendAndroid::ShowSplash, ""}}));
}

TEST(SDKManager, LoginWhileLoggedInSendsNothing) {
    ChannelScope scope;
    SDKManager& manager = SDKManager::Instance(scope.World());
    // Sets by hand the state that a successful login leaves behind, so that Login stops before it
    // reaches the bridge.
    channel::PerchCallback::InitCallback(scope.World()).IsLogin = true;
    engine::MemoryLogSink log;
    manager.Login();
    EXPECT_TRUE(scope.bridge.sent.empty());
    EXPECT_TRUE(log.Contains("玩家已经登录"));
}

/// Notes how many messages had gone out when ReturnGame was dispatched.
class ReturnGameProbe : public channel::IClientEventListener {
public:
    explicit ReturnGameProbe(const RecordingBridge& bridge) : bridge(bridge) {}
    void OnClientEventHandler(ClientEventType, const channel::ClientEventParams& param) override {
        // The size at dispatch time is the order check: 0 means the event came before the request,
        // 1 would mean it came after.
        sentBefore.push_back(bridge.sent.size());
        EXPECT_TRUE(param.empty());
    }
    // A reference, so the count is the current one; the bridge has to outlive the probe.
    const RecordingBridge& bridge;
    std::vector<std::size_t> sentBefore;
};

TEST(SDKManager, ShowRewardDispatchesReturnGameBeforeTheRequest) {
    ChannelScope scope;
    SDKManager& manager = SDKManager::Instance(scope.World());
    scope.Step();  // the manager registers for ReturnGame when first activated
    ReturnGameProbe probe(scope.bridge);
    channel::EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, probe);
    manager.ShowReward();
    // The probe lives on this test's stack while the event manager outlasts it, so it has to leave
    // the listener list before the test ends.
    channel::EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, probe);
    EXPECT_EQ(probe.sentBefore, (std::vector<std::size_t>{0}));
    EXPECT_EQ(scope.bridge.calls, (std::vector<std::string>{"getVideoFlag"}));
    EXPECT_EQ(scope.bridge.sent, (std::vector<RecordingBridge::Sent>{{SendAndroid::ShowRewardedVideo, ""}}));
}

TEST(SDKManager, TheManagerListensForReturnGameWhileItLives) {
    ChannelScope scope;
    SDKManager& manager = SDKManager::Instance(scope.World());
    engine::MemoryLogSink log;
    scope.Step();
    // Registering the manager again is how the test looks inside: the log line appears because the
    // step above had already registered it.
    channel::EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, manager);
    EXPECT_TRUE(log.Contains(
        "The listener(SDKManager (SDKManager)) has been registered for Client Event(ReturnGame)."));
    scope.World().Destroy(manager.Owner());
    scope.Step();
    // Nobody is left to hear it; a stale listener would be a use after free here.
    channel::EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
}

TEST(SDKManager, BackAndHomeKeysAskForTheExitOncePerPress) {
    ChannelScope scope;
    SDKManager::Instance(scope.World());
    scope.Step();
    scope.World().Input().PressKey(engine::KeyCode::Escape);
    scope.Step();
    // No new press before this step: a key counts for one frame, so the list still holds a single
    // Exit.
    scope.Step();
    EXPECT_EQ(scope.bridge.sent, (std::vector<RecordingBridge::Sent>{{SendAndroid::Exit, ""}}));
    scope.World().Input().PressKey(engine::KeyCode::Home);
    scope.World().Input().PressKey(engine::KeyCode::Escape);
    scope.Step();
    // Both keys fall in one step and each sends its own request: 1 + 2 = 3.
    EXPECT_EQ(scope.bridge.sent.size(), 3u);
}

TEST(SDKManager, KeysDoNothingOffAndroid) {
    ChannelScope scope;
    SDKManager::Instance(scope.World());
    // Use returns the bridge it replaces, which is kept to be put back before the scope ends. The
    // manager was made while the bridge was present, so the key handling alone runs without it.
    engine::AndroidBridge* installed = engine::AndroidBridge::Use(nullptr);
    scope.World().Input().PressKey(engine::KeyCode::Escape);
    scope.Step();
    engine::AndroidBridge::Use(installed);
    EXPECT_TRUE(scope.bridge.sent.empty());
}

TEST(SDKManager, RewardedVideoRoundTripOverTheBridge) {
    ChannelScope scope;
    std::vector<std::string> codes;
    channel::PerchInterface::Instance().OnRewardVideo = [&](const std::string& code) {
        codes.push_back(code);
    };
    SDKManager::Instance(scope.World()).ShowReward();
    ASSERT_EQ(scope.bridge.sent.size(), 1u);
    // Plays the native side: type 7 carries the video result and its msg becomes the code given to
    // OnRewardVideo. The message waits in the queue until the next step.
    scope.World().Messages().Enqueue("MarReceive", "recieveMessageFromAndroid", R"({"type":7,"msg":"1"})");
    scope.Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"1"}));
}

TEST(SDKManager, VideoFlagFalseSendsNothingAndNeverCallsTheHandler) {
    ChannelScope scope;
    scope.bridge.flags["getVideoFlag"] = false;
    bool called = false;
    channel::PerchInterface::Instance().OnRewardVideo = [&](const std::string&) { called = true; };
    SDKManager::Instance(scope.World()).ShowReward();
    // Leaves ten frames for a late answer; a refused video is not reported to the handler as a
    // result.
    scope.Step(10);
    EXPECT_TRUE(scope.bridge.sent.empty());
    EXPECT_FALSE(called);
}

}  // namespace
