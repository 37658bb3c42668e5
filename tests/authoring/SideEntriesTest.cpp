#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "authoring/SideEntries.h"
#include "game/run/RunTrack.h"

namespace {

using run_test::RunScene;
using run_test::RunTrack;

// The track runs along +z over the ground of RunTrack (top 0); raised ground stands on it from z 30.
TEST(SideEntries, AreTheRisesOfGroundWithNoWallFromBelowUpToTheTopFlushInFront) {
    struct Wall {
        float z, height, bottom;
    };
    struct Case {
        const char* name;
        float top;                   // of the ground from z 30 to 40
        std::optional<Wall> wall;    // a wall volume, 0.5 deep, centred at z
        float secondTop;             // of ground from z 40 to 45 on the first; 0: none
        std::vector<float> entries;  // z of each side entry
        std::vector<float> from;     // the height the runner comes from at each
    };
    const Case cases[] = {
        {"raised ground, nothing in front", 1.5f, std::nullopt, 0, {30}, {0}},
        {"a flush wall as high as the top", 1.5f, Wall{29.75f, 1.5f, 0}, 0, {}, {}},
        {"a flush wall higher than the top", 1.5f, Wall{29.75f, 3, 0}, 0, {}, {}},
        {"a wall lower than the top", 1.5f, Wall{29.75f, 1.0f, 0}, 0, {30}, {0}},
        {"a wall 1.5 in front, not flush", 1.5f, Wall{28.25f, 1.5f, 0}, 0, {30}, {0}},
        {"a wall that does not reach down to the floor", 1.5f, Wall{29.75f, 1.0f, 0.5f}, 0, {30}, {0}},
        {"ground as high as the floor", 0, std::nullopt, 0, {}, {}},
        {"sunken ground", -1, std::nullopt, 0, {}, {}},
        {"a second rise on the raised ground", 1.5f, Wall{29.75f, 1.5f, 0}, 2.5f, {40}, {1.5f}},
        {"a step down from the raised ground", 1.5f, Wall{29.75f, 1.5f, 0}, 1.0f, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunScene scene;
        RunTrack track(scene);
        track.Ground("Raised", 30, 40, c.top, 5);
        if (c.secondTop != 0) track.Ground("Second", 40, 45, c.secondTop, 1);
        if (c.wall) track.Volume("wall", c.wall->z, c.wall->height - c.wall->bottom, c.wall->bottom);
        track.Build();
        std::vector<authoring::SideEntry> entries = authoring::FindSideEntries(*track.level);
        ASSERT_EQ(entries.size(), c.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_NEAR(entries[i].at.y, c.entries[i], 0.06f);
            EXPECT_NEAR(entries[i].at.x, 0, 1e-4f);
            EXPECT_FLOAT_EQ(entries[i].from, c.from[i]);
            EXPECT_EQ(entries[i].ground, c.secondTop != 0 ? "Second" : "Raised");
        }
    }
}

}  // namespace
