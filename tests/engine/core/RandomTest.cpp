/*
 * Checks the shared random generator for repeatable sequences, for its bounds and for degenerate
 * ranges. The state is static, so tests that depend on a sequence or on coverage seed it first.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

// Reseeds before drawing, so two calls in one expression do not influence each other whichever
// runs first.
std::vector<int> Draws(std::uint64_t seed, int n) {
    engine::Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, 1000));
    return out;
}

TEST(Random, SameSeedRepeatsTheDrawsAndAnotherSeedDiffers) {
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));
}

// The upper bound is exclusive for integers: Range(-2, 3) may give -2, -1, 0, 1 and 2, hence five
// distinct values.
TEST(Random, IntegerRangeStaysInsideAndReachesEveryValue) {
    engine::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, EmptyOrReversedRangeGivesItsMinimum) {
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    EXPECT_EQ(engine::Random::Range(4, 1), 4);
}

TEST(Random, FloatDrawsStayInsideTheirBounds) {
    engine::Random::Seed(1);
    for (int i = 0; i < 1000; ++i) {
        float v = engine::Random::Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        float u = engine::Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

}  // namespace
