/*
 * Checks which level the next load of the game scene plays after a win, depending on how the win
 * screen is left. Each case starts a fresh fixture at position 2, wins, leaves by one route and
 * steps until the new scene is up. It then compares the level played, both stored positions, the
 * coins and the stored win mark, which must be gone whichever route was taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "engine/store/Prefs.h"
#include "game/data/GameData.h"
#include "game/data/Keyname.h"
#include "game/run/LevelManager.h"
#include "game/screens/ManagerUI.h"

namespace {

using app_test::GameSceneFixture;
using game::GameData;
using game::Keyname;

constexpr int gameIndex = 1;

TEST(SavedWin, TheNextGameSceneAfterAWinPlaysTheNextLevelUnlessTheWinIsReplayed) {
    struct Case {
        const char* what;
        std::function<void(GameSceneFixture&)> leave;
        int position;
        // True only where the load itself has to finish the move and logs that it did; the
        // next-level tap also ends at position 3, but without that line.
        bool movedOnAtLoad;
    };
    const Case cases[] = {
        {"the next-level tap", [](GameSceneFixture&) { game::ManagerUI::instance->OnNextLevelTapped(); }, 3,
         false},
        {"a restart on the win screen", [](GameSceneFixture& f) { f.world.Scenes().ReloadScene(); }, 3, true},
        {"a replay from the win screen", [](GameSceneFixture&) { game::ManagerUI::instance->OnReplay(); }, 2,
         false},
        {"a restart with the mark of a position already left",
         [](GameSceneFixture& f) {
             // The win stored mark 2; overwriting it with 1 while the stored position is still 2
             // makes the mark stale, so the load must drop it and stay at 2.
             engine::Prefs::SetInt(Keyname::keyLevelWon, 1);
             f.world.Scenes().ReloadScene();
         },
         2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSceneFixture f;
        GameData::level(2);
        GameData::levelText(2);
        GameData::coin(140);
        f.Load(gameIndex);
        f.RunFor(1);
        game::ManagerUI::instance->OnWin();
        EXPECT_EQ(engine::Prefs::GetInt(Keyname::keyLevelWon), 2) << "the win marks its position";
        // Emptied so that the search for the moving-on line covers just the leaving and the load
        // after it.
        f.log.Clear();
        c.leave(f);
        f.Step(2);
        ASSERT_TRUE(game::LevelManager::instance);
        EXPECT_EQ(game::LevelManager::instance->currentLevelName, std::to_string(c.position));
        EXPECT_EQ(GameData::level(), c.position);
        EXPECT_EQ(GameData::levelText(), c.position);
        EXPECT_EQ(GameData::coin(), 140) << "moving on pays nothing";
        EXPECT_FALSE(engine::Prefs::HasKey(Keyname::keyLevelWon)) << "no mark is left";
        EXPECT_EQ(f.log.Contains("Shown level 2 was won, but the game ended before it moved on; moving on"),
                  c.movedOnAtLoad);
        EXPECT_EQ(f.Errors(), "");
    }
}

}  // namespace
