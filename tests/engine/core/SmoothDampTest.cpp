/*
 * Checks the float and vector forms of SmoothDamp against worked values, for overshoot, and
 * against each other. The caller keeps the velocity and passes it by reference, so each step goes
 * on from the position and velocity that the last one left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SmoothDamp.h"

using engine::SmoothDamp;

namespace {

TEST(SmoothDamp, MatchesHandComputedSteps) {
    struct Step {
        float position, velocity;
    };
    struct Case {
        const char* what;
        float from, to, smoothTime, deltaTime, maxSpeed;
        std::vector<Step> steps;
    };
    // An infinite maximum speed means no cap.
    const float free = std::numeric_limits<float>::infinity();
    // In the first case the velocity can be worked out the same way: omega × 10 × 0.1 = 2, times
    // omega = 4, and 4 × 0.818947 = 3.27579. With the cap, the step acts as if the target were 1.5
    // away: 1.5 - 1.66667 × 0.894967 is about 0.00839.
    const Case cases[] = {
        // omega = 2, x = 0.2, decay = 1 / 1.22108: the first step is 10 - 12 × 0.818947.
        {"one second, tenth steps",
         0,
         10,
         1.0f,
         0.1f,
         free,
         {{0.172634f, 3.275789f}, {0.610558f, 5.365396f}, {1.212049f, 6.590963f}}},
        {"0.3 s at 60 fps",
         0,
         10,
         0.3f,
         1 / 60.0f,
         free,
         {{0.0559201f, 6.629387f}, {0.2104122f, 11.866167f}, {0.4421529f, 15.929745f}}},
        // The distance taken into account is capped at maxSpeed × smoothTime = 1.5.
        {"capped at 5 per second",
         0,
         10,
         0.3f,
         1 / 60.0f,
         5,
         {{0.00838802f, 0.994408f}, {0.0316087f, 1.785486f}, {0.0666293f, 2.414809f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float position = c.from, velocity = 0;
        for (const Step& expected : c.steps) {
            position = SmoothDamp(position, c.to, velocity, c.smoothTime, c.deltaTime, c.maxSpeed);
            EXPECT_NEAR(position, expected.position, 2e-5f);
            EXPECT_NEAR(velocity, expected.velocity, 2e-4f);
        }
    }
}

TEST(SmoothDamp, ConvergesWithoutOvershootEvenForLongFrames) {
    struct Case {
        float smoothTime, deltaTime, from, to, velocity;
    };
    // Besides plain moves up and down, these cover a frame more than six times as long as the
    // smoothing time, a start at speed 80, and a smoothing time of zero.
    const Case cases[] = {
        {0.3f, 1 / 60.0f, 0, 10, 0}, {0.3f, 1 / 60.0f, 10, -4, 0}, {0.05f, 1 / 3.0f, 0, 10, 0},
        {0.2f, 0.02f, 0, 10, 80},    {0.0f, 1 / 60.0f, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.smoothTime << " " << c.deltaTime << " " << c.to);
        float position = c.from, velocity = c.velocity, previous = c.from;
        // The sign turns a falling move into a rising one, so the same two checks fit both
        // directions: not past the target, and not backwards.
        float sign = c.to > c.from ? 1.0f : -1.0f;
        for (int i = 0; i < 300; ++i) {
            position = SmoothDamp(position, c.to, velocity, c.smoothTime, c.deltaTime);
            ASSERT_LE(sign * (position - c.to), 0.0f) << "step " << i;
            ASSERT_GE(sign * (position - previous), 0.0f) << "step " << i;
            previous = position;
        }
        EXPECT_NEAR(position, c.to, 1e-3f);
    }
    // Passing the target on this step returns the target and stops.
    float velocity = 50;
    // At speed 50 a frame of 1/60 s covers about 0.83, far more than the 0.01 that is left. The
    // comparison is exact, because the target itself is returned.
    EXPECT_EQ(SmoothDamp(9.99f, 10.0f, velocity, 0.3f, 1 / 60.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, PositionMovesAlongTheLineAsTheFloatDoes) {
    const glm::vec3 from{1, 2, 3}, to{7, 10, 3};
    const glm::vec3 direction = glm::normalize(to - from);
    const float distance = glm::length(to - from);
    // The cap must apply to the length of the vector: the offset is (6, 8, 0), and capping x and y
    // separately would bend the path off the line.
    for (float maxSpeed : {std::numeric_limits<float>::infinity(), 4.0f}) {
        SCOPED_TRACE(maxSpeed);
        glm::vec3 position = from, velocity{0};
        float along = 0, speed = 0;
        for (int i = 0; i < 30; ++i) {
            position = SmoothDamp(position, to, velocity, 0.4f, 1 / 60.0f, maxSpeed);
            along = SmoothDamp(along, distance, speed, 0.4f, 1 / 60.0f, maxSpeed);
            glm::vec3 expected = from + direction * along;
            ASSERT_NEAR(glm::distance(position, expected), 0, 1e-4f) << "step " << i;
            ASSERT_NEAR(glm::length(velocity), speed, 1e-3f) << "step " << i;
        }
    }
    glm::vec3 velocity{0, 0, 90};
    // The vector form stops in the same way: 90 / 60 = 1.5 would carry it past the remaining 0.01.
    EXPECT_EQ(SmoothDamp(glm::vec3(0, 0, 9.99f), glm::vec3(0, 0, 10), velocity, 0.3f, 1 / 60.0f),
              glm::vec3(0, 0, 10));
    EXPECT_EQ(velocity, glm::vec3(0));
}

}  // namespace
