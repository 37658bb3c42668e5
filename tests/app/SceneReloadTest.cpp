/*
 * Checks what loading and reloading scenes costs in files and images, and that a reload gives the
 * same result. The tests drive the game scene inside the test process through the fixture and read
 * the counters of its asset store. Level objects are compared by the text they have in the final
 * state dump, so a difference in a listed field counts as well as a missing object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "app/StateDump.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"

namespace {

// The objects of the level, as the final state of a run lists them.
std::vector<std::string> LevelTree(app_test::GameSceneFixture& game) {
    std::vector<std::string> level;
    nlohmann::json state = app::StateDump(game.world, game.store.Store());
    for (const nlohmann::json& object : state["objects"])
        if (object["path"].get<std::string>().starts_with("Level_")) level.push_back(object.dump());
    return level;
}

TEST(SceneReload, ReloadingTheGameSceneReadsNoFileAgainAndBuildsTheSameObjectTree) {
    app_test::GameSceneFixture game;
    game.Load(1);
    // The level comes once the scene has started.
    int frames = 1;
    // The counter starts at 1, so it ends one above the number of steps taken here: three steps
    // leave it at 4. The reloads below run that many frames, one more than this wait. The limit of
    // 120 keeps a level that never appears from hanging the test.
    for (; frames < 120 && LevelTree(game).empty(); ++frames) game.Step();
    ASSERT_EQ(game.Errors(), "");
    std::size_t filesRead = game.world.Assets().FilesRead();
    std::vector<std::string> first = LevelTree(game);
    // Rules out a comparison of two empty or barely filled lists further down.
    ASSERT_GT(first.size(), 100u);

    for (int reload = 1; reload <= 2; ++reload) {
        SCOPED_TRACE(reload);
        game.world.Scenes().ReloadScene();
        game.Step(frames);
        EXPECT_EQ(game.world.Assets().FilesRead(), filesRead) << "the scene and its level are parsed once";
        EXPECT_EQ(LevelTree(game), first);
    }
    EXPECT_EQ(game.Errors(), "");
}

TEST(SceneReload, TheNextPositionsLevelIsReadWhileALevelIsPlayed) {
    app_test::GameSceneFixture game;
    game.Load(1);
    EXPECT_EQ(game.world.Assets().FilesReadAhead(), 0u);
    std::vector<std::string> visited;
    for (int position = 2; position <= 4; ++position) {
        SCOPED_TRACE(position);
        game::GameData::level(position);
        game.world.Scenes().ReloadScene();
        game.Step();
        // The counter adds up over the loop, one file per position: 1 at position 2, 2 at position
        // 3 and 3 at position 4.
        EXPECT_EQ(game.world.Assets().FilesReadAhead(), static_cast<std::size_t>(position - 1))
            << "the level's file was read while the one before it was played";
        std::vector<std::string> tree = LevelTree(game);
        ASSERT_FALSE(tree.empty());
        visited.push_back(tree.front());
    }
    EXPECT_NE(visited[0], visited[1]);
    EXPECT_EQ(game.Errors(), "");
}

TEST(SceneReload, AHeadlessWorldDrawsNothingAndDecodesNoImage) {
    app_test::GameSceneFixture game;
    game.Load(0);
    game.Load(1);
    int sprites = 0;
    for (engine::Image* image : game.world.FindObjectsOfType<engine::Image>(true))
        if (const auto& sprite = image->GetSprite()) {
            ++sprites;
            // The size must be known while the pixels are still undecoded, so it cannot depend on
            // decoding.
            EXPECT_FALSE(sprite->Decoded()) << sprite->path;
            EXPECT_GT(sprite->width * sprite->height, 0) << sprite->path;
        }
    // Without this count the test would pass if the loop had met no sprite at all.
    EXPECT_GT(sprites, 10);
}

}  // namespace
