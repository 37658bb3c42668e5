/*
 * Checks three free helpers used by the game's screens with literal expected values, without a
 * world or a HUD. They name a band for a level's coins, add a step to a duration and write a
 * duration as text. The two roundings differ on exact ties: the step addition picks the even
 * digit, the text goes away from zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/screens/DurationText.h"
#include "game/screens/LevelCoinBand.h"
#include "game/screens/UpgradeStep.h"

namespace {

TEST(LevelCoinBand, BandsAtTheirEdges) {
    struct Case {
        int coins;
        const char* band;
    };
    // A band's upper bound belongs to the next band: 299 is still 100_300, 300 opens 300_600.
    const Case cases[] = {{-5, "0_100"},       {0, "0_100"},        {99, "0_100"},        {100, "100_300"},
                          {299, "100_300"},    {300, "300_600"},    {599, "300_600"},     {600, "600_900"},
                          {1199, "900_1200"},  {1200, "1200_1500"}, {1799, "1500_1800"},  {1800, "1800_2100"},
                          {2399, "2100_2400"}, {2400, "2400_max"},  {1000000, "2400_max"}};
    for (const Case& c : cases) EXPECT_EQ(game::LevelCoinBand(c.coins), c.band) << c.coins;
}

TEST(UpgradeStep, RepeatedStepsLandOnOneDecimalWithoutDrift) {
    float magnet = 5.0f;
    float through = 2.0f;
    for (int i = 1; i <= 50; ++i) {
        magnet = game::AddUpgradeStep(magnet, 0.2f);
        through = game::AddUpgradeStep(through, 0.1f);
        // Dividing integers by 10.0 carries no error from earlier steps; at i = 50 it gives 150 /
        // 10.0 = 15.0.
        EXPECT_EQ(magnet, float((50 + 2 * i) / 10.0)) << "step " << i;
        EXPECT_EQ(through, float((20 + i) / 10.0)) << "step " << i;
    }
    // Plain float sums drift away from the written values.
    float drifting = 5.0f;
    for (int i = 0; i < 50; ++i) drifting += 0.2f;
    EXPECT_NE(drifting, 15.0f);
    EXPECT_EQ(magnet, 15.0f);
}

TEST(DurationText, SevenDigitsThenOneDecimalWithHalvesAwayFromZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {5.0f, "5.0s"},
        {5.2f, "5.2s"},
        {2.0f, "2.0s"},
        {15.0f, "15.0s"},
        {2.04f, "2.0s"},
        {0.15f, "0.2s"},
        // Just below the half in binary, a half in seven digits: up.
        {2.05f, "2.1s"},
        {123.45f, "123.5s"},
        // Exact halves go away from zero, not to the even digit.
        {0.25f, "0.3s"},
        {2.25f, "2.3s"},
        {9.96f, "10.0s"},
        {0.0f, "0.0s"},
        {0.04f, "0.0s"},
        {0.05f, "0.1s"},
        {0.0006f, "0.0s"},
        {1234567.8f, "1234568.0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::DurationText(c.seconds), c.text) << c.seconds;
}

TEST(UpgradeStep, TiesGoToTheEvenDigit) {
    // Both inputs are exact in binary, so they are real ties: 2.5 tenths falls to 2, 7.5 tenths
    // rises to 8.
    EXPECT_EQ(game::AddUpgradeStep(0.25f, 0.0f), 0.2f);
    EXPECT_EQ(game::AddUpgradeStep(0.75f, 0.0f), 0.8f);
}

}  // namespace
