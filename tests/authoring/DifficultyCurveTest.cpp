#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "authoring/LevelMeasure.h"
#include "game/data/LevelOrder.h"

namespace {

/// The difficulty score of every position of the level order, from the packaged level files.
std::vector<float> ScoresAlongTheOrder() {
    std::vector<float> scores;
    for (const std::string& map : game::LevelOrder::MapNames()) {
        std::string error;
        auto measured = authoring::MeasureLevel(std::getenv("STACKRISE_ASSETS"), map, error);
        EXPECT_TRUE(measured) << map << ": " << error;
        scores.push_back(measured ? measured->difficulty.Total() : 0);
    }
    return scores;
}

float Mean(const std::vector<float>& scores, std::size_t from, std::size_t count) {
    return std::accumulate(scores.begin() + static_cast<long>(from),
                           scores.begin() + static_cast<long>(from + count), 0.0f) /
           static_cast<float>(count);
}

// The first levels rise one by one, the last ones are harder than the first ones, and a level with the
// larger stair step is a breather: easier than the nearest levels of the smaller step on both sides.
TEST(DifficultyCurve, RisesAlongTheOrderWithTheLargerStepLevelsAsBreathers) {
    const std::vector<float> scores = ScoresAlongTheOrder();
    const std::vector<float>& steps = game::LevelOrder::StairSteps();
    ASSERT_EQ(scores.size(), 36u);
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_GT(scores[i], scores[i - 1]) << "position " << i + 1 << " after position " << i;
    EXPECT_GT(Mean(scores, 30, 6), Mean(scores, 0, 6) + 30) << "positions 31 to 36 against 1 to 6";
    EXPECT_GT(Mean(scores, 18, 18), Mean(scores, 0, 18)) << "the second half against the first";
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (steps[i] <= steps[0]) continue;
        for (int dir : {-1, 1}) {
            long j = static_cast<long>(i) + dir;
            while (j >= 0 && j < static_cast<long>(scores.size()) &&
                   steps[static_cast<std::size_t>(j)] > steps[0])
                j += dir;
            if (j < 0 || j >= static_cast<long>(scores.size())) continue;
            EXPECT_LT(scores[i], scores[static_cast<std::size_t>(j)])
                << "position " << i + 1 << " (step " << steps[i] << ") against position " << j + 1;
        }
    }
}

}  // namespace
