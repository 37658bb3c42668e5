/*
 * Checks how clip and model names choose a figure's motion and variant, then checks the posed
 * parts by their positions. A pose depends on the motion, a time and a variant, and comes back as
 * a list of parts with transforms. The leg checks index into that list, so they rely on the order
 * of its parts.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <set>

#include "engine/render/CharacterFigure.h"

using engine::CharacterFigure;
using Motion = CharacterFigure::Motion;

namespace {

TEST(CharacterFigure, ClipNamesPickTheMotion) {
    struct Case {
        const char* clip;
        Motion motion;
    };
    // The word may stand anywhere in the name and in either case. A name with no known word, the
    // empty one included, gives Idle.
    const Case cases[] = {{"Anim/run", Motion::Run},   {"Running", Motion::Run},
                          {"fall_down", Motion::Fall}, {"Characters/Win", Motion::Win},
                          {"", Motion::Idle},          {"idle", Motion::Idle}};
    for (const Case& c : cases) EXPECT_EQ(CharacterFigure::MotionOf(c.clip), c.motion) << c.clip;
}

TEST(CharacterFigure, TheModelNamesNumberPicksWhatItWears) {
    struct Case {
        const char* model;
        int variant;
    };
    // Numbers past the last variant wrap round: with a remainder by 6, 7 gives 1 and 12 gives 0. A
    // missing number or one too large to hold gives 0.
    const Case cases[] = {{"Characters/skin_1", 1},
                          {"Characters/skin_3", 3},
                          {"Characters/skin_7", 1},
                          {"Characters/skin_12", 0},
                          {"Models/Character", 0},
                          {"", 0},
                          {"Characters/skin_99999999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(CharacterFigure::VariantOf(c.model), c.variant) << c.model;
    // Each variant adds its own parts to the same figure.
    std::set<std::size_t> counts;
    for (int v = 0; v < CharacterFigure::variants; ++v)
        counts.insert(CharacterFigure::Pose(Motion::Idle, 0, v).size());
    EXPECT_GE(counts.size(), 4u);
}

// glm matrices are stored by column, so index 3 is the translation.
glm::vec3 Where(const CharacterFigure::Part& part) {
    return glm::vec3(part.transform[3]);
}

// Legs come first, left then right, each a column and a shoe.
TEST(CharacterFigure, TheRunCycleSwingsTheLegsBackAndForth) {
    auto start = CharacterFigure::Pose(Motion::Run, 0);
    // The run makes 1.8 cycles per unit of time, so a quarter cycle is about 0.139 and half a
    // cycle about 0.278.
    auto quarter = CharacterFigure::Pose(Motion::Run, 1 / (4 * 1.8));
    auto half = CharacterFigure::Pose(Motion::Run, 1 / (2 * 1.8));
    ASSERT_EQ(start.size(), quarter.size());
    // Index 1 is the left shoe and index 3 the right one.
    float leftForward = Where(quarter[1]).z - Where(start[1]).z;
    float rightForward = Where(quarter[3]).z - Where(start[3]).z;
    EXPECT_GT(std::abs(leftForward), 0.1f);
    EXPECT_LT(leftForward * rightForward, 0) << "the legs swing opposite ways";
    EXPECT_NEAR(Where(half[1]).z, Where(start[1]).z, 0.02f)
        << "half a cycle later the leg passes the middle again";
}

TEST(CharacterFigure, EveryMotionStandsOnItsOrigin) {
    for (Motion m : {Motion::Idle, Motion::Run, Motion::Fall, Motion::Win}) {
        auto parts = CharacterFigure::Pose(m, 0.3);
        float top = 0;
        for (const auto& part : parts) top = std::max(top, Where(part).y);
        EXPECT_GT(top, 1.2f);
        EXPECT_LT(top, 2.2f);
        EXPECT_GT(Where(parts[1]).y, -0.1f) << "the shoes stay near the ground";
    }
}

}  // namespace
