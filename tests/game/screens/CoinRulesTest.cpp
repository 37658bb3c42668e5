#include <gtest/gtest.h>

#include <string>

#include "game/screens/LevelCoinBand.h"
#include "game/screens/UpgradeStep.h"

namespace {

TEST(LevelCoinBand, BandsAtTheirEdges) {
    struct Case {
        int coins;
        const char* band;
    };
    const Case cases[] = {{-5, "0_100"},         {0, "0_100"},           {99, "0_100"},         {100, "100_300"},
                          {299, "100_300"},      {300, "300_600"},       {599, "300_600"},      {600, "600_900"},
                          {1199, "900_1200"},    {1200, "1200_1500"},    {1799, "1500_1800"},   {1800, "1800_2100"},
                          {2399, "2100_2400"},   {2400, "2400_max"},     {1000000, "2400_max"}};
    for (const Case& c : cases) EXPECT_EQ(game::LevelCoinBand(c.coins), c.band) << c.coins;
}

TEST(UpgradeStep, RepeatedStepsLandOnOneDecimalWithoutDrift) {
    float magnet = 5.0f;
    float through = 2.0f;
    for (int i = 1; i <= 50; ++i) {
        magnet = game::AddUpgradeStep(magnet, 0.2f);
        through = game::AddUpgradeStep(through, 0.1f);
        EXPECT_EQ(magnet, float((50 + 2 * i) / 10.0)) << "step " << i;
        EXPECT_EQ(through, float((20 + i) / 10.0)) << "step " << i;
    }
    // Plain float sums drift away from the written values.
    float drifting = 5.0f;
    for (int i = 0; i < 50; ++i) drifting += 0.2f;
    EXPECT_NE(drifting, 15.0f);
    EXPECT_EQ(magnet, 15.0f);
}

TEST(UpgradeStep, TiesGoToTheEvenDigit) {
    EXPECT_EQ(game::AddUpgradeStep(0.25f, 0.0f), 0.2f);
    EXPECT_EQ(game::AddUpgradeStep(0.75f, 0.0f), 0.8f);
}

}  // namespace
