/*
 * Checks how the service root starts, shares its configuration, and copes with a second root or
 * with a configuration that is absent or partly wrong. Most tests take their world, store and log
 * from the services fixture; those that need their own configuration folder build a world over a
 * temporary one. The root creates its services in its start-up step, so a frame has to run before
 * a test can ask for them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Object.h"
#include "engine/store/TempFolder.h"
#include "services/ZS_AdsController.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_RemoteConfigController.h"
#include "services/ZS_ServiceAdmob.h"

using services::ZS_AdsController;
using services::ZS_GameConfigAsset;
using services::ZS_GameService;
using services_test::BuildScene;

namespace {

using GameService = services_test::ServicesFixture;

// One object with a root whose gameConfig names an asset by path. The same scene serves several
// tests, which differ in the assets folder behind the world and so in what that path leads to.
const nlohmann::json kRootScene = {
    {"objects",
     {{{"name", "Services"},
       {"components",
        {{{"type", "ZS_GameService"}, {"fields", {{"gameConfig", {{"asset", "Services/GameConfig"}}}}}}}}}}}};

TEST_F(GameService, StartUpCreatesTheServicesThatShareTheAssetsRecords) {
    auto config = std::make_shared<ZS_GameConfigAsset>();
    // Passing false leaves out the frame, so the state before start-up can be seen: the instance
    // is set and the object is kept across scene loads, but no service exists yet.
    auto& root = AddRoot(config, false);
    EXPECT_EQ(ZS_GameService::instance.Get(), &root);
    EXPECT_TRUE(root.Owner().SurvivesSceneLoad());
    EXPECT_FALSE(root.firebaseEvent());
    EXPECT_FALSE(root.adsController());
    EXPECT_FALSE(root.configController());

    ctx.Step();
    ASSERT_TRUE(root.firebaseEvent());
    ASSERT_TRUE(root.configController());
    auto* ads = dynamic_cast<ZS_AdsController*>(root.adsController());
    ASSERT_TRUE(ads);
    // Compares addresses, not values: the controller has to point into the asset's own records, or
    // later changes to them would not reach it.
    EXPECT_EQ(ads->remoteConfig.get(), &config->remoteConfig);
    EXPECT_EQ(ads->adsConfig.get(), &config->adsConfig);
    EXPECT_EQ(root.configController()->configValues.popup_moreCoin_reward, 200);
    EXPECT_EQ(ZS_GameService::Events(), root.firebaseEvent());
}

TEST_F(GameService, ASecondRootRemovesItselfAndTheFirstKeepsItsServices) {
    auto& first = AddRoot();
    // Taken before the second root appears, so that the checks below can tell whether the first
    // root's services were replaced.
    auto* ads = first.adsController();
    auto events = first.firebaseEvent();

    World().CreateObject("Services (2)").AddComponent<ZS_GameService>();
    ctx.Step();
    EXPECT_EQ(World().Find("Services (2)"), nullptr);
    EXPECT_EQ(ZS_GameService::instance.Get(), &first);
    EXPECT_EQ(first.adsController(), ads);
    EXPECT_EQ(first.firebaseEvent(), events);
    EXPECT_FALSE(log.Contains("Services (2)")) << "the second root started nothing of its own";
}

// The parameter is the value for enableTestID; the suite runs once with false and once with true.
class GameServiceLogSwitch : public services_test::ServicesFixture,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(GameServiceLogSwitch, TheTestIdSwitchTurnsTheServiceLinesOnOrOff) {
    auto config = std::make_shared<ZS_GameConfigAsset>();
    // Has to be set before AddRoot, which already runs the start-up frame.
    config->adsConfig.enableTestID = GetParam();
    auto& root = AddRoot(config);
    // Drops the start-up lines, so that the count below covers only the three calls that follow.
    log.Clear();

    root.firebaseEvent()->LogEvent("level_start");
    auto& ads = static_cast<ZS_AdsController&>(*root.adsController());
    ads.GetAdmob().HandleAdLoaded();
    ads.GetAdmob().EnableTracking();
    EXPECT_EQ(log.Lines().size(), GetParam() ? 4u : 0u);
}

INSTANTIATE_TEST_SUITE_P(EnableTestID, GameServiceLogSwitch, ::testing::Bool());

TEST_F(GameService, WithoutAConfigurationTheDefaultsServe) {
    // Added by hand because AddRoot would fill in a gameConfig when given none.
    auto& root = World().CreateObject("Services").AddComponent<ZS_GameService>();
    ctx.Step();
    EXPECT_TRUE(log.Contains("no gameConfig assigned"));
    ASSERT_TRUE(root.gameConfig);
    EXPECT_EQ(root.gameConfig->remoteConfig.interTimestep, 20);
    EXPECT_TRUE(root.adsController());
}

TEST_F(GameService, TheShippedConfigurationReadsCleanly) {
    BuildScene(World(), kRootScene);
    auto* root = ZS_GameService::instance.Get();
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->gameConfig);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Lines().empty()) << Lines().front();
    const auto& remote = root->gameConfig->remoteConfig;
    EXPECT_EQ(remote.interFirstShowSecond, 20);
    EXPECT_EQ(remote.interFirstShowLevel, 3);
    EXPECT_TRUE(root->gameConfig->adsConfig.enableTestID);
}

TEST(GameServiceConfig, AConfigurationFileIsReadByFieldNamesAndABadValueKeepsItsDefault) {
    store_test::TempFolder assets;
    std::filesystem::create_directories(assets / "Services");
    // Covers three situations: values that fit, a value of the wrong type ("five" for a number),
    // and fields left out, such as interVideoTimestep.
    std::ofstream(assets / "Services/GameConfig.json") << R"({
        "adsConfig": {"enableTestID": false, "admobAppID": "app", "interId": {"androidID": "inter"}},
        "remoteConfig": {"interTimestep": 45, "interFirstShowLevel": "five"},
        "crossPromotionConfigData": {"crossProducts": [
            {"productName": "Tower", "productID": "com.example.tower", "videoClip": "Videos/tower"}]}
    })";
    engine::MemoryLogSink log;
    {
        engine::World world(engine::WorldConfig{assets.Path()});
        // The types must be registered before the scene is built, since the decoder looks them up
        // in this reflection data.
        services::RegisterServicesTypes(world.Assets().Reflection());
        BuildScene(world, kRootScene);
        auto* root = ZS_GameService::instance.Get();
        ASSERT_TRUE(root && root->gameConfig);
        const ZS_GameConfigAsset& config = *root->gameConfig;
        EXPECT_FALSE(config.adsConfig.enableTestID);
        EXPECT_EQ(config.adsConfig.admobAppID, "app");
        EXPECT_EQ(config.adsConfig.interId.GetID(), "inter");
        EXPECT_EQ(config.remoteConfig.interTimestep, 45);
        // The text "five" leaves the default 3 in place, while interTimestep beside it still reads
        // 45: one bad value does not discard the rest of its record.
        EXPECT_EQ(config.remoteConfig.interFirstShowLevel, 3);
        EXPECT_EQ(config.remoteConfig.interVideoTimestep, 20);
        ASSERT_EQ(config.crossPromotionConfigData.crossProducts.size(), 1u);
        EXPECT_EQ(config.crossPromotionConfigData.crossProducts[0].productID, "com.example.tower");
        // Stops the test unless there is exactly one line, because the checks below index it. The
        // fields left out of the file add no line of their own.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("Services/GameConfig.json"), std::string::npos)
            << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find("interFirstShowLevel"), std::string::npos) << log.Lines()[0].text;
    }
}

TEST(GameServiceConfig, AMissingConfigurationFileIsAnErrorAndTheRootRunsOnDefaults) {
    store_test::TempFolder assets;
    testing_support::TempStore store;
    engine::MemoryLogSink log;
    {
        // The folder is empty, so the path in the scene leads to no file.
        engine::World world(engine::WorldConfig{assets.Path()});
        services::RegisterServicesTypes(world.Assets().Reflection());
        BuildScene(world, kRootScene);
        world.Frame(0.1);
        auto* root = ZS_GameService::instance.Get();
        ASSERT_TRUE(root);
        EXPECT_TRUE(log.Contains("Services/GameConfig.json"));
        EXPECT_TRUE(root->adsController());
    }
    // The log switch is global, and no fixture destructor turns it back on here, so the test does
    // so itself for those that run after it.
    engine::Log::SetEnabled(true);
}

}  // namespace
