#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace {

using levels_test::LevelPlay;
using levels_test::Outcome;

class EveryPosition : public testing::TestWithParam<int> {};

TEST_P(EveryPosition, TheAutoplayerWinsOnTheBonusStaircase) {
    LevelPlay play(GetParam());
    ASSERT_NE(play.Level(), nullptr);
    Outcome out = play.Play(true);
    EXPECT_TRUE(out.ended) << "still running after " << out.seconds << " s";
    EXPECT_TRUE(out.won);
    EXPECT_GE(out.bonusStep, 2);
    for (const engine::LogLine& line : play.log.Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    std::printf("position %d: won %d on x%d after %.1f s\n", GetParam(), out.won, out.bonusStep, out.seconds);
}

TEST_P(EveryPosition, NoInputAfterTheFirstTapLoses) {
    LevelPlay play(GetParam());
    ASSERT_NE(play.Level(), nullptr);
    Outcome out = play.Play(false);
    EXPECT_TRUE(out.ended);
    EXPECT_FALSE(out.won);
    EXPECT_TRUE(play.hud->popupLose->ActiveSelf());
    std::printf("position %d: lost after %.1f s\n", GetParam(), out.seconds);
}

INSTANTIATE_TEST_SUITE_P(Positions, EveryPosition, testing::Range(1, 7));

}  // namespace
