/*
 * Follows a configuration update from the controller through the main-thread queue into the
 * records that the ads controller shares and into the level manager, and checks what a finished
 * fetch logs. UpdateData only queues the change; a later frame applies it, provided the world has
 * a dispatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "game/GameHooks.h"
#include "game/run/LevelManager.h"
#include "services/ZS_AdsController.h"
#include "services/ZS_MainThreadDispatcher.h"
#include "services/ZS_RemoteConfigController.h"

using services::ZS_FetchTask;
using services::ZS_GameConfigAsset;
using Strings = std::vector<std::string>;

namespace {

using RemoteConfigController = services_test::ServicesFixture;

TEST_F(RemoteConfigController, TheApplyStepRunsOnTheMainThreadQueueAndSetsTheSharedThresholds) {
    game::InstallGameHooks();  // the rating level's way into the level manager, as the binary installs it
    World().CreateObject("Dispatcher").AddComponent<services::ZS_MainThreadDispatcher>();
    auto config = std::make_shared<ZS_GameConfigAsset>();
    auto& root = AddRoot(config);
    auto& ads = static_cast<services::ZS_AdsController&>(*root.adsController());
    auto& levelObject = World().CreateObject("LevelManager");
    auto& levelManager =
        levelObject.AddComponent<game::LevelManager>([](game::LevelManager& m) { m.isMapGenerating = true; });
    // A start value of 0 would make the check for 0 at the end pass without any update.
    ASSERT_NE(levelManager.showRateLevel, 0);

    root.configController()->UpdateData(true);
    EXPECT_EQ(config->remoteConfig.interTimestep, 20) << "nothing changes before the queue runs";
    ctx.Step();
    // There is no value source behind the controller: every parsed key reads 0.
    const auto& remote = *ads.remoteConfig;
    // Read through the ads controller's pointer, so the zeros also show that the update reached
    // the shared records and not a copy.
    EXPECT_EQ(remote.interTimestep, 0);
    EXPECT_EQ(remote.interVideoTimestep, 0);
    EXPECT_EQ(remote.interFirstShowLevel, 0);
    EXPECT_EQ(remote.interFirstShowSecond, 0);
    EXPECT_EQ(remote.rateFirstShowLevel, 0);
    EXPECT_TRUE(remote.bannerEnable);
    EXPECT_EQ(levelManager.showRateLevel, 0) << "the rating level also goes to the level manager";
    ctx.Step();
}

TEST_F(RemoteConfigController, WithoutADispatcherTheApplyStepIsDroppedWithAnError) {
    auto config = std::make_shared<ZS_GameConfigAsset>();
    auto& root = AddRoot(config);
    root.configController()->UpdateData(true);
    // The frame gives a queued change its chance to run, so the 20 below means it was dropped and
    // not merely late.
    ctx.Step();
    EXPECT_TRUE(log.Contains("no main-thread dispatcher"));
    EXPECT_EQ(config->remoteConfig.interTimestep, 20);
}

TEST_F(RemoteConfigController, AFinishedFetchWritesOneLineForHowItEnded) {
    struct Case {
        ZS_FetchTask task;
        Strings lines;
    };
    // The flags are ranked by position: with all three set only the first one's line appears, the
    // second outranks the third, and with none set nothing is written.
    const Case cases[] = {
        {{true, true, true}, {"Fetch canceled."}},
        {{false, true, true}, {"Fetch encountered an error."}},
        {{false, false, true}, {"Fetch completed successfully!"}},
        {{false, false, false}, {}},
    };
    auto& root = AddRoot();
    for (const Case& c : cases) {
        // Clears the start-up lines before the first case and the previous case's line before each
        // later one.
        log.Clear();
        root.configController()->FetchComplete(c.task);
        EXPECT_EQ(Lines(), c.lines);
    }
}

}  // namespace
