/*
 * Adds two managers to one world to show that the first stays as the shared instance across scene
 * loads while the second is removed, then stops and restarts game time through the first.
 */
#include <gtest/gtest.h>

#include "SceneTestContext.h"
#include "engine/core/Object.h"
#include "services/ZS_FacebookManager.h"

using services::ZS_FacebookManager;

namespace {

TEST(FacebookManager, TheFirstSurvivesScenesAndHidingTheGameStopsItsClock) {
    testing_support::SceneTestContext ctx;
    auto& first = ctx.World().CreateObject("Facebook").AddComponent<ZS_FacebookManager>();
    ctx.World().CreateObject("Facebook (2)").AddComponent<ZS_FacebookManager>();
    ctx.Step();
    EXPECT_EQ(ZS_FacebookManager::instance.Get(), &first);
    EXPECT_TRUE(first.Owner().SurvivesSceneLoad());
    EXPECT_EQ(ctx.World().Find("Facebook (2)"), nullptr);

    // Passing false stops the clock and true starts it again. Frames still run while it is
    // stopped, but the time value does not move.
    first.OnHideGame(false);
    double before = ctx.World().GetTime().time;
    ctx.Step(3);
    EXPECT_EQ(ctx.World().GetTime().time, before);
    first.OnHideGame(true);
    ctx.Step();
    EXPECT_GT(ctx.World().GetTime().time, before);
}

}  // namespace
