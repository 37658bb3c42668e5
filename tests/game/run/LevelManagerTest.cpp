/*
 * Covers what LevelManager does when a game scene loads: it turns the stored position into a map
 * and a stair step, loads that map's Level, and handles the rating flag, the daily reward popup
 * and the analytics events. Tests write level assets and GameData values first, then create a
 * manager, which loads its level at once. The rating check, the popup and the banner follow on the
 * first frame, so those tests step the scene before looking. Results are read from the manager's
 * names, Level::instance, GameData and the scene log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScene.h"
#include "engine/platform/LocalDate.h"
#include "game/data/GameData.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/Player.h"
#include "services/ZS_GameConfigAsset.h"
#include "services/ZS_GameService.h"

namespace {

using game::GameData;
using game::Level;
using game::LevelManager;
using run_test::RunScene;

// A minimal level with nothing but a Level component. Its object carries the map's name, so a test
// can tell from the loaded object which asset was used.
nlohmann::json LevelTree(const std::string& name) {
    return {{"objects", {{{"name", name}, {"components", {{{"type", "Level"}}}}}}}};
}

class LevelManagerTest : public testing::Test {
protected:
    // The date override is global, so it is cleared here to keep one test's day out of the next.
    ~LevelManagerTest() override { engine::LocalDate::SetOverride(std::nullopt); }

    void WriteLevels(std::initializer_list<const char*> maps) {
        for (const char* map : maps) scene.WriteAsset(std::string("Levels/Level_") + map, LevelTree(map));
    }
    /// A level manager as a game scene load makes it; `setUp` runs before it is created.
    LevelManager& CreateManager(const std::function<void(LevelManager&)>& setUp = {}) {
        engine::Object& o = scene.World().CreateObject("LevelManager");
        return o.AddComponent<LevelManager>([&](LevelManager& manager) {
            // The popup is assigned before the test's own setup, so that callback may still
            // replace it.
            manager.objPopupDaily = popup();
            if (setUp) setUp(manager);
        });
    }
    // Created hidden on first use and shared by every manager in the test. Once a load has shown
    // it, it stays up until the test hides it again.
    engine::Object& popup() {
        if (!dailyPopup) {
            dailyPopup = &scene.World().CreateObject("PopupDaily");
            dailyPopup->SetActive(false);
        }
        return *dailyPopup;
    }
    void StartServices() {
        engine::Object& root = scene.World().CreateObject("ServiceRoot");
        // The object stays inactive until the configuration is assigned, so the service finds it
        // in place when activation starts it.
        root.SetActive(false);
        root.AddComponent<services::ZS_GameService>().gameConfig =
            std::make_shared<services::ZS_GameConfigAsset>();
        root.SetActive(true);
        scene.Step();
    }

    RunScene scene;
    engine::Object* dailyPopup = nullptr;
};

// The position just past the order (37) is the order's wrap, said in an info line; other bad positions
// are faults, each an error line.
TEST_F(LevelManagerTest, EachPositionLoadsItsMapWithItsStairStepAndBadPositionsFallBackToSix) {
    struct Case {
        int position;
        const char* map;
        float stairStep;
        int storedPosition;
        std::size_t errors;
    };
    // The order has 36 positions. Position 37 wraps to 6 without an error, while 38, 0 and -3 also
    // end at 6 but log one error each. Position 6 holds map 36 with a stair step of 1.5, and the
    // corrected position is saved.
    const Case cases[] = {
        {1, "31", 1.5f, 1, 0},  {12, "1", 2.0f, 12, 0}, {23, "16", 2.0f, 23, 0}, {36, "26", 1.5f, 36, 0},
        {37, "36", 1.5f, 6, 0}, {38, "36", 1.5f, 6, 1}, {0, "36", 1.5f, 6, 1},   {-3, "36", 1.5f, 6, 1},
    };
    WriteLevels({"31", "1", "16", "26", "36"});
    for (const Case& c : cases) {
        GameData::level(c.position);
        // The shown level is set apart from the position: it stays 40 whatever map is loaded, and
        // the position says nothing about it.
        GameData::levelText(40);
        // The log keeps growing through the loop, so errors are counted only from this mark on.
        std::size_t linesBefore = scene.log.Lines().size();
        LevelManager& manager = CreateManager();
        std::size_t errors = 0;
        for (std::size_t i = linesBefore; i < scene.log.Lines().size(); ++i)
            errors += scene.log.Lines()[i].level == engine::LogLevel::Error;
        EXPECT_EQ(errors, c.errors) << c.position;
        ASSERT_TRUE(Level::instance) << c.position;
        EXPECT_EQ(manager.currentMapName, c.map) << c.position;
        EXPECT_EQ(manager.currentLevelName, "40");
        EXPECT_FLOAT_EQ(Level::instance->stairStep, c.stairStep) << c.position;
        EXPECT_EQ(Level::instance->Owner().Name(), c.map);
        EXPECT_EQ(GameData::level(), c.storedPosition) << c.position;
        // Level and manager are removed at once, so the next case cannot pass by finding the
        // previous level still in place.
        scene.World().DestroyImmediate(Level::instance->Owner());
        scene.World().DestroyImmediate(manager.Owner());
    }
}

TEST_F(LevelManagerTest, AFreshStorePlaysMap31AsShownLevelOne) {
    WriteLevels({"31"});
    LevelManager& manager = CreateManager();
    EXPECT_EQ(manager.currentLevelName, "1");
    EXPECT_EQ(manager.currentMapName, "31");
    EXPECT_EQ(LevelManager::instance.Get(), &manager);
}

TEST_F(LevelManagerTest, ALevelTemplateSetsTheTrackTheRunnerAndTheirReferences) {
    scene.WriteAsset("Stairs/placed", {{"objects", {{{"name", "PlacedStair"}, {"tag", "playerstair"}}}}});
    // The runner hangs below the anchor and is referred to by id from the Level component, so
    // loading must resolve references across the tree, including one to the inactive magnet
    // object.
    nlohmann::json runner = {{"name", "Runner"},
                             {"id", 4},
                             {"components",
                              {{{"type", "Rigidbody"}, {"fields", {{"constraints", "FreezeAll"}}}},
                               {{"type", "BoxCollider"}},
                               {{"type", "Player"},
                                {"fields",
                                 {{"objStair", {{"asset", "Stairs/placed"}}},
                                  {"objMagnetController", {{"ref", 5}}},
                                  {"fallSpeed", 5000}}}}}},
                             {"children", {{{"name", "Magnet"}, {"id", 5}, {"active", false}}}}};
    // The two way points are 35 apart and the duration is 5 s. The points appear both in the
    // level's own list and in the way's, and both must resolve to the same objects.
    nlohmann::json level = {
        {"name", "Level_31"},
        {"components",
         {{{"type", "Level"},
           {"fields",
            {{"player", {{"ref", 4}}},
             {"target", {{"ref", 3}}},
             {"duration", 5},
             {"ways", {{{"ref", 20}}}},
             {"points", {{{"ref", 10}}, {{"ref", 11}}}},
             {"cameraPath", {{{"ref", 11}}}},
             {"winFz", {{"ref", 30}}}}}}}},
        {"children",
         {{{"name", "Anchor"}, {"id", 3}, {"transform", {{"position", {0, 0.5, 0}}}}, {"children", {runner}}},
          {{"name", "Way"},
           {"id", 20},
           {"components", {{{"type", "Way"}, {"fields", {{"listPoints", {{{"ref", 10}}, {{"ref", 11}}}}}}}}},
           {"children",
            {{{"name", "P0"}, {"id", 10}},
             {{"name", "P1"}, {"id", 11}, {"transform", {{"position", {0, 0, 35}}}}}}}},
          {{"name", "WinFz"}, {"id", 30}, {"active", false}}}}};
    scene.WriteAsset("Levels/Level_31", {{"objects", {level}}});
    CreateManager();
    scene.Step();
    ASSERT_TRUE(Level::instance);
    Level& loaded = *Level::instance;
    ASSERT_TRUE(loaded.player);
    EXPECT_EQ(loaded.player->Owner().Name(), "Runner");
    EXPECT_EQ(loaded.player->fallSpeed, 5000);
    EXPECT_TRUE(loaded.player->objStair);
    EXPECT_EQ(loaded.player->objMagnetController->Name(), "Magnet");
    EXPECT_EQ(loaded.playerTransform.Get(), &loaded.player->GetTransform());
    ASSERT_EQ(loaded.points.size(), 2u);
    EXPECT_EQ(loaded.ways.size(), 1u);
    EXPECT_EQ(loaded.ways[0]->listPoints[1], loaded.points[1]);
    EXPECT_EQ(loaded.winFz->Name(), "WinFz");
    // The template sets no stair step, so 1.5 comes from the manager's table for position 1. The
    // ten stairs below are the starting stock of shown level 1.
    EXPECT_FLOAT_EQ(loaded.stairStep, 1.5f);
    EXPECT_EQ(loaded.stairCount, 10);
    loaded.OnStartLevel();
    // A little more than the 5 s duration, so the anchor has reached the last point at z 35.
    scene.RunFor(5.1);
    EXPECT_NEAR(loaded.target->Position().z, 35, 1e-3);
}

TEST_F(LevelManagerTest, AMissingMapFallsBackToPositionSixAndSavesIt) {
    WriteLevels({"36"});
    // Position 2 is valid, but its map was not written. The load fails on the asset and not on the
    // number, and takes the same fallback.
    GameData::level(2);
    LevelManager& manager = CreateManager();
    EXPECT_EQ(manager.currentMapName, "36");
    EXPECT_EQ(GameData::level(), 6);
    EXPECT_TRUE(scene.Logged("level position 2 cannot be loaded"));
}

TEST_F(LevelManagerTest, WhenTheFallbackFailsTooNothingLoadsAndTheNamesStayZero) {
    // No level asset exists at all, so both position 3 and the fallback fail.
    GameData::level(3);
    LevelManager& manager = CreateManager();
    EXPECT_FALSE(Level::instance);
    EXPECT_EQ(manager.currentMapName, "0");
    EXPECT_EQ(manager.currentLevelName, "0");
    EXPECT_TRUE(scene.Logged("fallback position 6 cannot be loaded either"));
    // The manager must also get through its first frames without a level.
    scene.Step(2);
}

TEST_F(LevelManagerTest, AMapGeneratingSceneLoadsNoLevel) {
    WriteLevels({"31"});
    // The flag has to be set in the setup callback, because creating the manager is what loads the
    // level. Map 31 is available, so only the flag can explain the missing level.
    LevelManager& manager = CreateManager([](LevelManager& m) { m.isMapGenerating = true; });
    EXPECT_FALSE(Level::instance);
    EXPECT_EQ(manager.currentMapName, "0");
}

TEST_F(LevelManagerTest, ReplacedTablesTakeEffectAtTheNextSetupAndAnUnsafeMapNameIsRefused) {
    WriteLevels({"16", "36"});
    LevelManager& manager = CreateManager([](LevelManager& m) {
        // Six entries are needed because a refused map falls back to position 6. Position 2 holds
        // a name that climbs out of the level folder.
        m.ChangeConfigs({"16", "../../x", "3", "4", "5", "36"}, {2.5f, 1, 1, 1, 1, 1.5f});
    });
    EXPECT_EQ(manager.currentMapName, "16");
    EXPECT_FLOAT_EQ(Level::instance->stairStep, 2.5f);

    GameData::level(2);
    // The second setup runs on the same manager and reads the new position 2. Its map name is
    // refused, so map 36 at position 6 is loaded and 6 is stored.
    manager.SetupLevel();
    EXPECT_EQ(manager.currentMapName, "36");
    EXPECT_EQ(GameData::level(), 6);
}

TEST_F(LevelManagerTest, TheRatingLevelOnlySetsTheShownFlag) {
    struct Case {
        int shownLevel;
        bool rated;
        bool expectShowed;
    };
    // Only shown level 3 without an earlier rating sets the flag. A different level or an existing
    // rating leaves it off.
    const Case cases[] = {{3, false, true}, {4, false, false}, {3, true, false}};
    WriteLevels({"31"});
    for (const Case& c : cases) {
        // The flag persists in the store, so it is cleared before each case; the first case sets
        // it.
        GameData::rateShowed(false);
        GameData::rateted(c.rated);
        GameData::levelText(c.shownLevel);
        CreateManager();
        scene.Step();
        EXPECT_EQ(GameData::rateShowed(), c.expectShowed) << c.shownLevel;
    }
}

TEST_F(LevelManagerTest, ARatingLevelWrittenAfterTheCheckChangesNothing) {
    WriteLevels({"31"});
    GameData::levelText(5);
    LevelManager& manager = CreateManager();
    scene.Step();
    // The check has already run in the first frame, so making 5 the rating level now comes too
    // late for this load.
    manager.ChangeShowRateLevel(5);
    scene.Step();
    EXPECT_FALSE(GameData::rateShowed());
}

TEST_F(LevelManagerTest, DayTextHasNoSeparatorsOrLeadingZeros) {
    struct Case {
        engine::LocalDate date;
        const char* text;
    };
    // Month and day are joined without padding, so 15 January and 5 November of the same year give
    // the same text.
    const Case cases[] = {{{2026, 1, 15}, "2026115"},
                          {{2026, 11, 5}, "2026115"},
                          {{2026, 3, 5}, "202635"},
                          {{2027, 12, 31}, "20271231"}};
    for (const Case& c : cases) {
        engine::LocalDate::SetOverride(c.date);
        EXPECT_EQ(LevelManager::GetTodayString(), c.text);
    }
}

TEST_F(LevelManagerTest, TheDailyRewardIsOfferedFromShownLevelFourOncePerDay) {
    WriteLevels({"31"});
    engine::LocalDate::SetOverride(engine::LocalDate{2026, 1, 15});
    for (int shown : {1, 2, 3}) {
        GameData::levelText(shown);
        CreateManager();
        scene.Step();
        EXPECT_FALSE(popup().ActiveSelf()) << shown;
        // A load below shown level 4 must not store the day either, or the first real offer of
        // that day would be lost.
        EXPECT_EQ(GameData::lastDate(), "");
    }

    GameData::levelText(4);
    scene.log.Clear();
    CreateManager();
    scene.Step();
    EXPECT_TRUE(popup().ActiveSelf());
    EXPECT_EQ(GameData::lastDate(), "2026115");
    // The stored value is the number of levels finished before today, which is the shown level
    // minus one: 4 gives 3, and 9 gives 8 further down.
    EXPECT_EQ(GameData::lastDayLevel(), 3);
    EXPECT_TRUE(scene.Logged("showBigNative"));

    // A later load the same day (the 5th of November writes the same day text) offers nothing.
    popup().SetActive(false);
    engine::LocalDate::SetOverride(engine::LocalDate{2026, 11, 5});
    GameData::levelText(9);
    CreateManager();
    scene.Step();
    EXPECT_FALSE(popup().ActiveSelf());
    EXPECT_EQ(GameData::lastDayLevel(), 3);

    // The text becomes 2026116, which differs from the stored day, so the popup is offered again
    // and the day's starting level moves on.
    engine::LocalDate::SetOverride(engine::LocalDate{2026, 11, 6});
    CreateManager();
    scene.Step();
    EXPECT_TRUE(popup().ActiveSelf());
    EXPECT_EQ(GameData::lastDate(), "2026116");
    EXPECT_EQ(GameData::lastDayLevel(), 8);
}

TEST_F(LevelManagerTest, AfterSevenRewardDaysThePopupIsNeverOffered) {
    WriteLevels({"31"});
    // Seven collected days end the offer even though the shown level is high enough, and the day
    // is not stored.
    GameData::dayCount(7);
    GameData::levelText(10);
    CreateManager();
    scene.Step();
    EXPECT_FALSE(popup().ActiveSelf());
    EXPECT_EQ(GameData::lastDate(), "");
}

TEST_F(LevelManagerTest, TheLoadEventFollowsHalfASecondAfterStartAndTheBannerIsAskedFor) {
    StartServices();
    WriteLevels({"31"});
    scene.log.Clear();
    CreateManager();
    scene.Step();
    EXPECT_TRUE(scene.Logged("ShowBanner:0"));
    // With the one frame before it this makes about 0.47 s, short of the half second. The next 0.1
    // s passes it.
    scene.RunFor(0.45);
    EXPECT_FALSE(scene.Logged("eventname: level_load"));
    scene.RunFor(0.1);
    EXPECT_TRUE(scene.Logged("eventname: level_load\nlevel_name: 1\nmap_name: 31"));
}

TEST_F(LevelManagerTest, TheDayProgressEventFiresForEveryFifthLevelOfTheDay) {
    struct Case {
        int currentLevel;
        const char* event;
    };
    // The event needs a positive multiple of 5 below 100 counted from the day's starting level 3.
    // So 8 gives 5 and 98 gives 95, while 9 gives 6, 3 gives 0 and 103 gives 100, all without an
    // event. For the last value the difference does not fit in an int, and it must stay silent
    // too.
    const Case cases[] = {
        {8, "completed_level_perday_5\n"},   {9, nullptr},          {103, nullptr}, {3, nullptr},
        {98, "completed_level_perday_95\n"}, {-2147483647, nullptr}};
    StartServices();
    WriteLevels({"31"});
    LevelManager& manager = CreateManager();
    GameData::lastDayLevel(3);
    for (const Case& c : cases) {
        // Without this an event from an earlier case would satisfy or spoil the search below.
        scene.log.Clear();
        manager.LogLevelPerDay(c.currentLevel);
        if (c.event) {
            // The current_level in the event is the manager's shown level name, not the number
            // passed in.
            EXPECT_TRUE(
                scene.Logged(std::string("eventname: ") + c.event + "current_level: 1\ncurrent_map: 31"))
                << c.currentLevel;
        } else {
            EXPECT_FALSE(scene.Logged("completed_level_perday_")) << c.currentLevel;
        }
    }
}

}  // namespace
