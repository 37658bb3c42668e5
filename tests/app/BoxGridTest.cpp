#include <gtest/gtest.h>

#include <algorithm>

#include "app/bot/BoxGrid.h"

namespace {

TEST(BoxGrid, NearHoldsEveryBoxThatOverlapsTheRectangleOnceInAscendingOrder) {
    // A track of small boxes along z, a long ground box, a wide wall, and one box far to the side.
    std::vector<glm::vec3> mins, maxs;
    for (int i = 0; i < 40; ++i) {
        mins.push_back({-1.5f + float(i % 3), 0, float(i) * 1.5f});
        maxs.push_back({-1.0f + float(i % 3), 1, float(i) * 1.5f + 0.5f});
    }
    mins.push_back({-2, -1, -5});
    maxs.push_back({2, 0, 70});
    mins.push_back({-6, 0, 30});
    maxs.push_back({6, 3, 30.2f});
    mins.push_back({50, 0, 10});
    maxs.push_back({51, 1, 11});
    struct Case {
        glm::vec2 min, max;
    };
    const std::vector<Case> cases = {
        {{-1, 0}, {1, 16}},
        {{-3, 29}, {3, 31}},
        {{-100, -100}, {100, 100}},
        {{49.5f, 9}, {52, 12}},
        {{200, 200}, {201, 201}},
        {{-20, -20}, {-19, -19}},
        {{0.1f, 44.9f}, {0.2f, 45.1f}},
    };
    app::BoxGrid grid;
    grid.Build(mins, maxs);
    for (const Case& c : cases) {
        std::vector<std::uint32_t> near = grid.Near(c.min, c.max);
        EXPECT_TRUE(std::is_sorted(near.begin(), near.end())) << c.min.x << "," << c.min.y;
        EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end()) << c.min.x << "," << c.min.y;
        for (std::uint32_t i = 0; i < mins.size(); ++i) {
            bool overlaps =
                mins[i].x <= c.max.x && maxs[i].x >= c.min.x && mins[i].z <= c.max.y && maxs[i].z >= c.min.y;
            if (overlaps) {
                EXPECT_TRUE(std::binary_search(near.begin(), near.end(), i))
                    << "box " << i << " near " << c.min.x << "," << c.min.y;
            }
        }
    }
    // A small rectangle brings back the boxes of a few cells, not all of them.
    EXPECT_LT(grid.Near({-1, 0}, {1, 4}).size(), mins.size() / 2);
}

}  // namespace
