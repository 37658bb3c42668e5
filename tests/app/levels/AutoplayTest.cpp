#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/data/LevelOrder.h"

namespace {

using levels_test::LevelPlay;
using levels_test::Outcome;

/// Each position of the level order, at the default frame rate and at a coarse one.
class EveryPosition : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    int Position() const { return std::get<0>(GetParam()); }
    int Fps() const { return std::get<1>(GetParam()); }
};

TEST_P(EveryPosition, TheAutoplayerWinsOnTheBonusStaircase) {
    LevelPlay play(Position(), Fps());
    ASSERT_NE(play.Level(), nullptr);
    // The position's own map with its own stair step, not the fallback to position 6.
    std::size_t index = static_cast<std::size_t>(Position() - 1);
    ASSERT_TRUE(game::LevelManager::instance);
    EXPECT_EQ(game::LevelManager::instance->currentMapName, game::LevelOrder::MapNames()[index]);
    EXPECT_EQ(play.Level()->stairStep, game::LevelOrder::StairSteps()[index]);
    // A moment on the tap-to-start hint first: the moving walls are somewhere in their sweep by then.
    Outcome out = play.Play(true, 0.8);
    EXPECT_TRUE(out.ended) << "still running after " << out.seconds << " s";
    EXPECT_TRUE(out.won);
    EXPECT_GE(out.bonusStep, 2);
    for (const engine::LogLine& line : play.log.Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    std::printf("position %d at %d fps: won %d on x%d after %.1f s\n", Position(), Fps(), out.won,
                out.bonusStep, out.seconds);
}

TEST_P(EveryPosition, NoInputAfterTheFirstTapLoses) {
    LevelPlay play(Position(), Fps());
    ASSERT_NE(play.Level(), nullptr);
    Outcome out = play.Play(false);
    EXPECT_TRUE(out.ended);
    EXPECT_FALSE(out.won);
    EXPECT_TRUE(play.hud->popupLose->ActiveSelf());
    std::printf("position %d at %d fps: lost after %.1f s\n", Position(), Fps(), out.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, EveryPosition,
    testing::Combine(testing::Range(1, static_cast<int>(game::LevelOrder::MapNames().size()) + 1),
                     testing::Values(60, 30)));

}  // namespace
