/*
 * Measures maps packaged with the game and checks the stair budget and difficulty score that come
 * out. Packaged loads one map through the STACKRISE_ASSETS environment variable and returns its
 * measure. The tests then read the budget stored in it, or pass its survey to BudgetStairs again
 * with another stair step and compare the results. The expected numbers belong to the map data, so
 * editing maps 31, 35 or 36 can change them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "authoring/LevelMeasure.h"

namespace {

using authoring::BudgetStairs;
using authoring::ObstacleBudget;
using authoring::ScoreDifficulty;

authoring::LevelMeasure Packaged(const std::string& map) {
    std::string error;
    // A failed measurement is reported with its error text and gives a default measure, so the
    // caller never dereferences an empty optional.
    auto measured = authoring::MeasureLevel(std::getenv("STACKRISE_ASSETS"), map, error);
    EXPECT_TRUE(measured) << error;
    return measured ? *measured : authoring::LevelMeasure{};
}

TEST(StairBudget, APackagedMapIsMeasuredAtItsPositionAndItsWallsArePaidFor) {
    authoring::LevelMeasure first = Packaged("31");
    EXPECT_EQ(first.positions, std::vector<int>{1});
    EXPECT_EQ(first.stairStep, 1.5f);
    EXPECT_EQ(first.startStairs, 10);
    EXPECT_FALSE(first.budget.lost);
    EXPECT_TRUE(first.staircaseProblems.empty());
    ASSERT_TRUE(first.budget.tightestMargin);
    EXPECT_GE(*first.budget.tightestMargin, 0);
    EXPECT_GT(first.budget.spent, 0);
    // Position 5 starts empty; its "through" lets it pass the walls it comes to while it runs.
    authoring::LevelMeasure fifth = Packaged("35");
    EXPECT_EQ(fifth.startStairs, 0);
    EXPECT_TRUE(
        std::any_of(fifth.budget.obstacles.begin(), fifth.budget.obstacles.end(),
                    [](const ObstacleBudget& o) { return o.outcome == ObstacleBudget::Outcome::Through; }));
}

TEST(StairBudget, ABiggerStairStepWidensTheMarginAndLowersTheScore) {
    for (const char* map : {"31", "36"}) {
        SCOPED_TRACE(map);
        authoring::LevelMeasure m = Packaged(map);
        // Both walks share the survey and the last two arguments, so the stair step, 1.5 against
        // 2.0, is the one thing that can move the margin and the score.
        auto narrow = BudgetStairs(m.survey, 1.5f, 0, 2), wide = BudgetStairs(m.survey, 2.0f, 0, 2);
        ASSERT_TRUE(narrow.tightestMargin && wide.tightestMargin);
        EXPECT_GT(*wide.tightestMargin, *narrow.tightestMargin);
        EXPECT_LT(ScoreDifficulty(m.survey, wide, 0).Total(), ScoreDifficulty(m.survey, narrow, 0).Total());
    }
}

// Map 36 drops between its two ledges and climbs out again onto the second: that climb is a dip
// and scores under gaps. Map 31 climbs onto raised ground only from the plain track: no dip.
TEST(StairBudget, TheClimbOutOfADipBetweenHigherGroundScoresAsAGap) {
    for (const auto& [map, dips] : {std::pair<const char*, int>{"36", 1}, {"31", 0}}) {
        SCOPED_TRACE(map);
        authoring::LevelMeasure m = Packaged(map);
        float gaps = 0, walls = 0;
        int found = 0;
        for (const ObstacleBudget& o : m.budget.obstacles) {
            EXPECT_FALSE(o.gap) << "no level lays a hole in its ground";
            if (o.dip) {
                ++found;
                // A dip scores a flat 2 plus half a point for each stair: with 4 stairs it adds 2
                // + 0.5 * 4 = 4.
                gaps += 2 + 0.5f * static_cast<float>(o.stairs);
            } else if (o.outcome != ObstacleBudget::Outcome::Through) {
                // Stairs paid at other obstacles count half a point each under walls. The number
                // of Wall features is added to this sum below.
                walls += 0.5f * static_cast<float>(o.stairs);
            }
        }
        EXPECT_EQ(found, dips);
        EXPECT_FLOAT_EQ(m.difficulty.parts[3], gaps);
        EXPECT_FLOAT_EQ(m.difficulty.parts[0],
                        walls + static_cast<float>(m.survey.Of(authoring::FeatureKind::Wall).size()));
    }
}

TEST(StairBudget, WithNoStairsToPickUpTheFirstWallEndsTheWalk) {
    authoring::LevelMeasure m = Packaged("31");
    // The step is 0 here, so the walk stops at its first obstacle and lists that one alone.
    auto none = BudgetStairs(m.survey, 0, 0, 2);
    EXPECT_TRUE(none.lost);
    ASSERT_EQ(none.obstacles.size(), 1u);
    EXPECT_EQ(none.obstacles[0].outcome, ObstacleBudget::Outcome::Lost);
    EXPECT_EQ(none.obstacles[0].held, 0);
    EXPECT_LT(none.obstacles[0].Margin(), 0);
    EXPECT_EQ(none.atStaircase, 0);
}

}  // namespace
