/*
 * Pins the values that freshly built configuration records hold, so that a changed default shows
 * up as a failing test. The records are built directly, with no world, scene or file behind them.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ZS_ConfigValues.h"
#include "services/ZS_GameConfigAsset.h"

namespace {

TEST(ConfigRecords, AFreshAssetHoldsTheRecordDefaults) {
    const services::ZS_GameConfigAsset config;
    const auto& ads = config.adsConfig;
    EXPECT_TRUE(ads.enableTestID);
    EXPECT_EQ(ads.bannerBackgroundColor, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(ads.admobAppID, "");
    for (const auto* id :
         {&ads.bannerId, &ads.interId, &ads.rewardedId, &ads.rewardedInterId, &ads.nativeId}) {
        EXPECT_EQ(id->androidID, "");
        EXPECT_EQ(id->iosID, "");
    }
    const auto& remote = config.remoteConfig;
    // Both lists must keep the same order, because the values are matched by position:
    // interFirstShowLevel pairs with 3 and rateFirstShowLevel with 2.
    EXPECT_EQ((std::vector<int>{remote.interTimestep, remote.interVideoTimestep, remote.interFirstShowSecond,
                                remote.interFirstShowLevel, remote.rateFirstShowLevel}),
              (std::vector<int>{20, 20, 20, 3, 2}));
    EXPECT_TRUE(remote.bannerEnable);
    EXPECT_TRUE(config.crossPromotionConfigData.crossProducts.empty());
}

TEST(ConfigRecords, AnIdReadsAndReplacesTheAndroidIdentifierOnly) {
    services::AdsConfigID id{"android", "ios"};
    EXPECT_EQ(id.GetID(), "android");
    // SetID writes the Android string alone, so the "ios" given at construction has to be there
    // still.
    id.SetID("replaced");
    EXPECT_EQ(id.androidID, "replaced");
    EXPECT_EQ(id.iosID, "ios");
}

TEST(ConfigRecords, FreshConfigValuesHoldTheGameDefaults) {
    const services::ZS_ConfigValues values;
    EXPECT_EQ(values.popup_moreCoin_reward, 200);
    EXPECT_EQ(values.upgradePrice, 300);
    EXPECT_EQ(
        values.sort_level_config,
        (std::vector<std::string>{"31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "11", "1",
                                  "12", "2",  "21", "13", "3",  "14", "4",  "22", "15", "5",  "16", "6",
                                  "23", "17", "7",  "18", "8",  "24", "19", "9",  "20", "10", "25", "26"}));
    // These eleven steps and the 25 appended below make 36, one for each of the 36 names in
    // sort_level_config. Comparing floats with == holds here because 1.5 and 2.0 are exact in
    // binary.
    std::vector<float> steps(11, 1.5f);
    for (float step : {2.0f, 1.5f, 2.0f, 1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f, 2.0f, 2.0f, 2.0f,
                       1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 1.5f})
        steps.push_back(step);
    EXPECT_EQ(values.sort_levels_stair_step_config, steps);
    EXPECT_EQ(values.shopPriceCharacter, (std::vector<int>{0, 9200, 15600}));
    EXPECT_EQ(values.shopPriceBackground, (std::vector<int>{0, 5200, 6800, 11600}));
    EXPECT_EQ(values.listDailyCoinRewards, (std::vector<int>{200, 400, 800, 1600, 3200, 6400, 15600}));
}

}  // namespace
