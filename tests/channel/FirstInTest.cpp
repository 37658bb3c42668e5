/*
 * Runs the start-up scene of a small asset tree written for the test and follows the login from
 * request to reply. Loading scene 0 makes the FirstIn object send a login request, which the
 * recording bridge stores. Reply queues the answer for the "MarReceive" object, and the next
 * frames deliver it to the handlers. The tests then look at the log, the current scene, IsLogin
 * and which start-up objects outlive a scene load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingBridge.h"
#include "channel/ChannelTypes.h"
#include "channel/FirstIn.h"
#include "channel/PerchCallback.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceAndroid.h"
#include "channel/SendAndroid.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameHooks.h"
#include "game/screens/Splash.h"

namespace {

using channel::PerchCallback;
using channel::PerchInterface;
using testing_support::RecordingBridge;

/// The login requests sent so far (the splash sends its own message too).
std::size_t LoginRequests(const RecordingBridge& bridge) {
    std::size_t n = 0;
    // The comparison counts as 1 or 0, so n grows only for messages with the login code.
    for (const RecordingBridge::Sent& sent : bridge.sent) n += sent.code == channel::SendAndroid::Login;
    return n;
}

/// Whether `log` holds exactly `text` as one line of `level`.
bool Logged(const engine::MemoryLogSink& log, const std::string& text, engine::LogLevel level) {
    // Text and level must match on the same line; the right text at another level does not count.
    for (const engine::LogLine& line : log.Lines())
        if (line.text == text && line.level == level) return true;
    return false;
}

/// A start-up scene with the game's splash on "Canvas" and the start-up object, and a game scene.
class FirstInScene : public ::testing::Test {
protected:
    // The order matters: the asset files exist before the world is made over their folder, and the
    // component types are registered before a test loads a scene that names them.
    FirstInScene() {
        assets.Write("ProjectSettings.json", R"({"scenes": ["Scenes/startup", "Scenes/game"]})");
        assets.Write("Scenes/startup.json", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Splash"}]},
            {"name": "FirstIn", "components": [{"type": "FirstIn"}]}]})");
        assets.Write("Scenes/game.json", R"({"objects": [{"name": "Game"}]})");
        world = std::make_unique<engine::World>(engine::WorldConfig{assets.Root()});
        channel::RegisterChannelTypes(world->Assets().Reflection());
        world->Assets().Reflection().Register<game::Splash>("Splash");
        game::InstallGameHooks();  // the splash hand-over, as the binary installs it
        // Use hands back the implementation that was installed before, which the destructor puts
        // in place again.
        previous = PerchInterface::Use(std::make_unique<channel::SDKInterfaceAndroid>());
    }
    // The world goes first, while the channel implementation its objects worked with is still
    // installed.
    ~FirstInScene() override {
        world.reset();
        PerchInterface::Use(std::move(previous));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame(1.0 / 60.0);
    }
    void Reply(const std::string& json) {
        // This only queues the message. The receiver hears it during a later frame, so a Step has
        // to follow.
        world->Messages().Enqueue("MarReceive", "recieveMessageFromAndroid", json);
    }
    // Makes the receiver on the first call and gives the same one afterwards.
    PerchCallback& Receiver() { return PerchCallback::InitCallback(*world); }
    std::vector<channel::FirstIn*> StartupObjects() const {
        return world->FindObjectsOfType<channel::FirstIn>(true);
    }
    int Scene() const { return world->Scenes().Current().buildIndex; }

    testing_support::TempAssetTree assets;
    RecordingBridge bridge;
    // Declared after the bridge and so destroyed before it: the bridge is uninstalled while it
    // still exists.
    engine::AndroidBridge::Scope installed{bridge};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<PerchInterface> previous;
};

TEST_F(FirstInScene, ALoginSuccessLoadsTheGameSceneOneSecondLater) {
    world->Scenes().LoadScene(0);
    Step();
    EXPECT_EQ(LoginRequests(bridge), 1u);
    ASSERT_EQ(StartupObjects().size(), 1u);
    EXPECT_TRUE(StartupObjects()[0]->Owner().SurvivesSceneLoad());

    engine::MemoryLogSink log;
    Reply(R"({"type":2,"msg":""})");
    Step();
    EXPECT_TRUE(Logged(log, "登录成功,进入游戏...", engine::LogLevel::Info));
    EXPECT_TRUE(Logged(log, "Login successful, enter the game...", engine::LogLevel::Info));
    EXPECT_TRUE(Receiver().IsLogin);
    // The reply was handled in the frame just run, so the one second is counted from here. The
    // loop gives up after two seconds, so a load that never comes fails the test instead of
    // hanging it.
    double handled = world->GetTime().time;
    while (Scene() == 0 && world->GetTime().time < handled + 2) Step();
    EXPECT_EQ(Scene(), 1);
    // Time moves in steps of 1/60 s, so the load may be seen up to two frames away from the exact
    // second.
    EXPECT_NEAR(world->GetTime().time - handled, 1.0, 2.0 / 60.0);
    EXPECT_EQ(StartupObjects().size(), 1u);  // the start-up object came along
}

TEST_F(FirstInScene, LoggedInAlreadyAsksNothingAndStaysWithItsScene) {
    // The flag has to be set before the load, because the start-up object decides in its first
    // frame whether to ask for a login.
    Receiver().IsLogin = true;  // the receiver survives the load
    world->Scenes().LoadScene(0);
    Step();
    EXPECT_EQ(LoginRequests(bridge), 0u);
    ASSERT_EQ(StartupObjects().size(), 1u);
    EXPECT_FALSE(StartupObjects()[0]->Owner().SurvivesSceneLoad());
}

TEST_F(FirstInScene, ALoginFailureReloadsTheStartUpSceneWhichAsksAgain) {
    world->Scenes().LoadScene(0);
    Step();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        engine::MemoryLogSink log;
        Reply(R"({"type":3,"msg":""})");
        // One frame is not relied on here: the reply has to be handled, the scene loaded again and
        // the new start-up object run before the checks.
        Step(3);
        EXPECT_TRUE(Logged(log, "登录失败！", engine::LogLevel::Error));
        EXPECT_TRUE(Logged(log, "Login failed!", engine::LogLevel::Error));
        // The first load asked once and each failure adds one request: after attempt 1 there are
        // 2, after attempt 3 there are 4.
        EXPECT_EQ(LoginRequests(bridge), static_cast<std::size_t>(attempt + 1));
        // The scene's new start-up object asks again; only the first one is kept across loads.
        std::size_t kept = 0;
        for (channel::FirstIn* f : StartupObjects()) kept += f->Owner().SurvivesSceneLoad();
        EXPECT_EQ(kept, 1u);
        // One kept object and one from the current scene. The number stays at 2 over all attempts,
        // because the unkept object goes away with its scene.
        EXPECT_EQ(StartupObjects().size(), 2u);
    }
    EXPECT_EQ(Scene(), 0);
}

TEST_F(FirstInScene, AccountHandlersClearIsLoginAndInitHandlersLog) {
    world->Scenes().LoadScene(0);
    Step();
    struct Case {
        const char* reply;
        std::vector<std::string> lines;
        engine::LogLevel level;
        bool isLoginAfter;
    };
    // Switching account (10) and logging out (9) clear IsLogin, while the two initialization
    // replies (0 and 1) leave it as it was.
    const std::vector<Case> cases = {
        {R"({"type":10,"msg":""})",
         {"切换账号成功！", "Account switching succeeded"},
         engine::LogLevel::Error,
         false},
        {R"({"type":9,"msg":""})",
         {"登出账号成功！", "Account logout succeeded"},
         engine::LogLevel::Error,
         false},
        {R"({"type":0,"msg":""})",
         {"初始化成功，登录游戏", "SDK Initialization succeeded. Login to the game"},
         engine::LogLevel::Info,
         true},
        {R"({"type":1,"msg":""})",
         {"SDK初始化失败！", "SDK initialization failed!"},
         engine::LogLevel::Error,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Set again for each case, since an earlier one may have cleared it and a false left over
        // would hide whether this reply changes it.
        Receiver().IsLogin = true;
        engine::MemoryLogSink log;
        Reply(c.reply);
        Step();
        for (const std::string& line : c.lines) EXPECT_TRUE(Logged(log, line, c.level)) << line;
        EXPECT_EQ(Receiver().IsLogin, c.isLoginAfter);
    }
}

}  // namespace
