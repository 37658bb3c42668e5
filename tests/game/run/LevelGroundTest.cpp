/*
 * Checks that LowestGround returns the lowest top among the active, solid objects tagged as land,
 * and no value when there are none.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RunTrack.h"
#include "game/run/LevelGround.h"

namespace {

using run_test::RunScene;
using run_test::RunTrack;

TEST(LevelGround, TheLowestGroundIsTheLowestTopOfSolidLandAndNoneWithoutGround) {
    RunScene scene;
    RunTrack track(scene);
    track.Build();
    EXPECT_EQ(game::LowestGround(*track.level), std::optional<float>(0));
    track.Ground("Sunken", 100, 110, -3, 1);
    // This top of -9 is lower than the sunken piece's -3, so it would win if trigger colliders
    // counted.
    engine::Object& volume = track.Ground("NotSolid", 120, 130, -9, 1);
    volume.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    EXPECT_EQ(game::LowestGround(*track.level), std::optional<float>(-3));
    for (engine::Object* ground : scene.World().FindObjectsWithTag("land")) ground->SetActive(false);
    EXPECT_EQ(game::LowestGround(*track.level), std::nullopt);
}

}  // namespace
