/*
 * Drives the splash controller through a small world of two written scenes, stepping frames of
 * 1/60 s and checking what reaches the recording channel and the scene manager. Nothing changes
 * scene until NextScene is called; the load is then requested after one second, and the new scene
 * is current a frame later.
 */
#include <gtest/gtest.h>

#include "RecordingChannel.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/Splash.h"

namespace {

/// A build list of a start-up scene with the splash controller and a game scene.
struct SplashScene {
    // Members initialize in declaration order: the tree has to exist before Written fills it for
    // the world, and the channel scope needs the finished world.
    testing_support::TempAssetTree tree;
    engine::World world{engine::WorldConfig{Written(tree)}};
    screens_test::RecordingChannel::Scope channel{world};

    static std::filesystem::path Written(const testing_support::TempAssetTree& tree);
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60);
    }
};

std::filesystem::path SplashScene::Written(const testing_support::TempAssetTree& tree) {
    tree.Write("ProjectSettings.json", R"({"scenes": ["Scenes/startup", "Scenes/game"]})");
    tree.Write("Scenes/startup.json", R"({"objects": [{"name": "Canvas"}]})");
    tree.Write("Scenes/game.json", R"({"objects": [{"name": "Game"}]})");
    return tree.Root();
}

TEST(Splash, ShowsTheChannelSplashAndLoadsTheGameSceneOnlyASecondAfterItIsTold) {
    SplashScene s;
    auto& splash = s.world.CreateObject("Canvas").AddComponent<game::Splash>();
    s.Step();
    EXPECT_EQ(s.channel.Channel().TakeNames(), std::vector<std::string>{"ShowSplash"});
    s.Step(300);
    EXPECT_EQ(s.world.Scenes().Current().name, "") << "it never moves on by itself";

    splash.NextScene();
    splash.NextScene();
    // At 1/60 s a frame, 59 steps stay just under the second and the 60th reaches it. The repeated
    // NextScene call neither shortens nor restarts that wait.
    s.Step(59);
    EXPECT_FALSE(s.world.Scenes().LoadPending());
    s.Step();
    EXPECT_TRUE(s.world.Scenes().LoadPending());
    s.Step();
    EXPECT_EQ(s.world.Scenes().Current().buildIndex, 1);
    EXPECT_TRUE(s.world.Find("Game"));
}

}  // namespace
