/*
 * Runs the player's runner along small hand-built tracks, one frame at a time, and checks stairs,
 * falls, walls, pick-ups, bonus steps and skins through the state they leave behind. The tests put
 * volumes, skins, services and the shown level in place before Build, set stock and coins after
 * it, then call StartRun and step the scene. Input is a held or released finger. The track moves
 * about 7 units per second under the runner, so a volume at z 3.5 is met after about 0.5 s, and
 * the waits in the tests follow from that. Physics advances in steps of 0.02 s while frames last
 * 1/60 s, so times read per frame need tolerances and the exact cadences are counted in steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RunTrack.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/run/EndStair.h"
#include "game/run/LevelManager.h"
#include "services/ZS_GameConfigAsset.h"
#include "services/ZS_GameService.h"

namespace {

using engine::RigidbodyConstraints;
using run_test::RunScene;
using run_test::RunTrack;

// Height of the runner when it stands on the ground; landings are measured against it.
constexpr float restHeight = 0.5f;

/// A level manager that loads nothing and reports shown level `shown` on map "31".
void ShownLevel(RunScene& scene, const std::string& shown) {
    engine::Object& o = scene.World().CreateObject("LevelManager");
    // The flag goes in through the callback handed to AddComponent, while the two names are
    // assigned afterwards. Tests call this helper before Build.
    auto& manager =
        o.AddComponent<game::LevelManager>([](game::LevelManager& m) { m.isMapGenerating = true; });
    manager.currentLevelName = shown;
    manager.currentMapName = "31";
}

/// Skin 1: a model whose animator sits on a child, as in an imported character, and that draws the
/// figure file holding `figure`.
void WriteSkin(RunScene& scene, const std::string& figure = R"({"parts": [{"name": "body"}]})") {
    // Brace depth decides the JSON type here: a list of name and value pairs becomes an object,
    // and one more pair of braces makes an array of such objects. Dropping a pair would turn
    // "states" from an array with one entry into an object. The four parameters include the flags
    // that the tests read back with GetBool.
    nlohmann::json controller = {
        {"parameters",
         {{{"name", "isStart"}}, {{"name", "isFallDown"}}, {{"name", "isWin"}}, {{"name", "isClimb"}}}},
        {"states", {{{"name", "Idle"}}}}};
    std::filesystem::path folder = scene.World().Assets().Root() / "Characters";
    std::filesystem::create_directories(folder);
    store_test::WriteBytes(folder / "skin.controller.json", controller.dump());
    store_test::WriteBytes(folder / "skin.figure.json", figure);
    // The controller and the figure share the asset name "Characters/skin" and differ only in the
    // file endings written above.
    nlohmann::json rig = {
        {"name", "Rig"},
        {"components",
         {{{"type", "Animator"}, {"fields", {{"controller", {{"asset", "Characters/skin"}}}}}},
          {{"type", "MeshRenderer"},
           {"fields", {{"mesh", "Model"}, {"model", {{"asset", "Characters/skin"}}}}}}}}};
    // winOffsetPositionY shows up again in the bonus step test: a step 6 high has its middle at 3,
    // and the winning runner is expected at 3 + 1.0.
    scene.WriteAsset(
        "Characters/skin_1",
        {{"objects",
          {{{"name", "Model"},
            {"components", {{{"type", "CharacterConfig"}, {"fields", {{"winOffsetPositionY", 1.0}}}}}},
            {"children", {rig}}}}}});
}

/// The runner's times and counts as a run goes, recorded after each frame.
struct Sample {
    // Game time in seconds, kept as double so that differences of a few hundredths stay exact
    // enough.
    double time;
    int stairs;
    float height;
    float velocityY;
};

// Gives each test a fresh scene and track, with a stair template whose tag "playerstair" is how
// PlacedStairs and FindWithTag recognise placed blocks.
class PlayerTest : public testing::Test {
protected:
    PlayerTest() : track(scene) {
        track.player->objStair = scene.Template(
            "Stairs/placed", {{"objects", {{{"name", "PlacedStair"}, {"tag", "playerstair"}}}}});
    }

    /// Steps until `seconds` of game time have passed, sampling after every frame.
    std::vector<Sample> Record(double seconds) {
        std::vector<Sample> out;
        // The 1e-9 absorbs rounding in the summed frame times. Without it a clock that reads a
        // hair under the end would run one more frame; with it 1.2 s at 1/60 s per frame gives 72
        // samples.
        double end = scene.World().GetTime().time + seconds - 1e-9;
        while (scene.World().GetTime().time < end) {
            scene.Step();
            out.push_back({scene.World().GetTime().time, track.level->stairCount, track.RunnerHeight(),
                           track.player->velocity.y});
        }
        return out;
    }
    void StartServices() {
        engine::Object& root = scene.World().CreateObject("ServiceRoot");
        // The object is inactive while the service is added, so gameConfig is already assigned
        // when SetActive(true) brings the service to life.
        root.SetActive(false);
        root.AddComponent<services::ZS_GameService>().gameConfig =
            std::make_shared<services::ZS_GameConfigAsset>();
        root.SetActive(true);
    }
    int PlacedStairs() { return static_cast<int>(scene.World().FindObjectsWithTag("playerstair").size()); }
    /// Builds the track with 5 stairs and a wall at z 4 and runs into it; the wall goes at the hit, as
    /// the runner would meet it again once the track resumes.
    void RunIntoAWall() {
        engine::Object& wall = track.Volume("wall", 4, 3);
        track.Build();
        // The stock must be above zero, since a wall met without stairs loses the level. The loop
        // below ends as soon as the count leaves 5: the hit halves the stock to 2.5, which shows
        // as 2 whole stairs.
        track.SetStock(5);
        track.StartRun();
        while (track.level->stairCount == 5) scene.Step();
        scene.World().Destroy(wall);
    }

    // Must stay declared above track: members are built in declaration order and the track's
    // constructor uses the scene. Destruction runs the other way, so the track goes first.
    RunScene scene;
    RunTrack track;
};

TEST_F(PlayerTest, HoldingBeforeTheFirstTapDoesNothing) {
    ShownLevel(scene, "1");
    track.Build();
    // The finger is down but StartRun is never called, so neither height nor stock may change. The
    // 10 stairs are there with level "1" shown and no SetStock call.
    scene.Hold(true);
    scene.RunFor(0.5);
    EXPECT_FLOAT_EQ(track.RunnerHeight(), restHeight);
    EXPECT_EQ(track.level->stairCount, 10);
}

TEST_F(PlayerTest, OnTheFirstLevelAFingerThatStaysDownClimbsAtOnce) {
    ShownLevel(scene, "1");
    track.Build();
    // Pressed before StartRun on purpose: the run begins with the finger already down, and no new
    // press follows.
    scene.Hold(true);
    track.StartRun();
    // Three frames are 0.05 s, enough for two physics steps. The first climbing step must also
    // release the frozen height, or the body could not rise.
    scene.Step(3);
    EXPECT_GT(track.RunnerHeight(), restHeight);
    EXPECT_LT(track.level->stairCount, 10);
    EXPECT_FALSE(track.body->IsFrozen(RigidbodyConstraints::FreezePositionY));
}

TEST_F(PlayerTest, ThreeStairsPlaceThreeBlocksThreeStepsApartThenTheRunnerFallsAndLands) {
    track.Build();
    track.SetStock(3);
    track.StartRun();
    scene.Hold(true);
    std::vector<Sample> samples = Record(1.2);

    std::vector<double> placed;
    // -1 stands for "no fall seen yet"; only the first sample with a downward velocity replaces
    // it.
    double fallStart = -1;
    // Compares each sample with the one before, so a drop within the very first frame is not
    // listed. With a stock of 3 the first sample already shows 2, and the list holds the drops to
    // 1 and to 0.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].stairs < samples[i - 1].stairs) placed.push_back(samples[i].time);
        if (fallStart < 0 && samples[i].velocityY < 0) fallStart = samples[i].time;
    }
    ASSERT_EQ(placed.size(), 2u) << "the first block is placed on the first held step";
    EXPECT_EQ(samples.front().stairs, 2);
    double first = samples.front().time;
    // Physics steps come every 0.02 s; 0.05 s between blocks means every third step.
    EXPECT_NEAR(placed[0] - first, 0.06, 0.011);
    // A gap of 0.06 s is 3.6 frames, so it is seen as 3 or 4 frames, 0.05 s or 0.067 s. Both lie
    // within 0.011 s of 0.06.
    EXPECT_NEAR(placed[1] - placed[0], 0.06, 0.011);
    // The fall comes on the sixth step after the last block, 0.12 s, which is inside the range of
    // 0.075 to 0.125 s allowed here.
    EXPECT_NEAR(fallStart - placed[1], 0.1, 0.025);
    EXPECT_EQ(track.level->stairCount, 0);
    EXPECT_EQ(track.player->velocity, glm::vec3(0));
    EXPECT_NEAR(track.RunnerHeight(), restHeight, 0.02);
    // Landing freezes the height again, undoing the release made by the first climbing step.
    EXPECT_TRUE(track.body->IsFrozen(RigidbodyConstraints::FreezePositionY));
}

// The cadences are counted in physics steps, so they must not depend on how long the game has run:
// a float clock is coarser than a step after a day and a half.
TEST(PlayerClock, BlocksComeEveryThirdStepAndTheFallOnTheSixthStepAfterTheLastWhateverTheClockReads) {
    // At 1048576, which is 2 to the 20th, neighbouring float values are 0.125 apart, more than six
    // physics steps. A cadence timed with a float clock would break there, while the double clock
    // still separates the steps.
    for (double clockStart : {0.0, 3600.0, 131072.0, 1048576.0}) {
        SCOPED_TRACE(clockStart);
        RunScene scene(clockStart);
        RunTrack track(scene);
        track.Build();
        track.SetStock(3);
        track.StartRun();
        scene.Hold(true);
        // A 1/60 s frame holds at most one physics step: the step clock after a frame dates its changes.
        const engine::Time& time = scene.World().GetTime();
        std::vector<long> placed;
        long fall = -1;
        // Taken before the first frame, so the first block counts as a drop too: three entries
        // here, where the sampled test above sees two.
        int stairs = track.level->stairCount;
        // The 2 s limit ends the loop if no fall comes; fall then stays -1 and the last check
        // fails.
        while (fall < 0 && time.time < clockStart + 2) {
            scene.Step();
            // The quotient is only close to a whole number, because 0.02 has no exact binary form,
            // so it is rounded and not cut off. If the first block comes at step s, the others
            // come at s + 3 and s + 6 and the fall at s + 12.
            long step = std::lround((time.fixedTime - clockStart) / engine::Time::fixedDeltaTime);
            if (track.level->stairCount < stairs) placed.push_back(step);
            stairs = track.level->stairCount;
            if (track.player->velocity.y < 0) fall = step;
        }
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_EQ(placed[1] - placed[0], 3);
        EXPECT_EQ(placed[2] - placed[1], 3);
        EXPECT_EQ(fall - placed[2], 6);
    }
}

TEST_F(PlayerTest, EachPlacedBlockGoesOneSecondAfterItWasPlaced) {
    track.Build();
    track.SetStock(1);
    track.StartRun();
    scene.Hold(true);
    // With one stair in stock a single held frame places the only block there will be, so the
    // count below can only go from 1 to 0.
    scene.Step();
    ASSERT_EQ(PlacedStairs(), 1);
    engine::Object* block = scene.World().FindWithTag("playerstair");
    EXPECT_NEAR(glm::distance(block->GetTransform().Position(), glm::vec3(0, restHeight, 0)), 0, 0.2);
    // One frame and 0.95 s make about 0.967 s since the block was placed, still under its one
    // second. The next 0.1 s takes it to about 1.067 s.
    scene.RunFor(0.95);
    EXPECT_EQ(PlacedStairs(), 1);
    scene.RunFor(0.1);
    EXPECT_EQ(PlacedStairs(), 0);
}

TEST_F(PlayerTest, BeforeItsFirstClimbTheRunnerNeverFallsButAGravityVolumeDropsItAtOnce) {
    // Starts the runner 3 above its resting height with no ground under its feet. It must hang
    // there until the volume at z 4, which is 8 high and so reaches it.
    track.Anchor().SetPosition({0, 3.5f, 0});
    track.Volume("gravitypoint", 4, 8);
    track.Build();
    track.StartRun();
    // After 0.4 s the track has moved about 2.8, short of the volume; after 0.2 s more it has
    // moved about 4.2 and the fall has begun.
    scene.RunFor(0.4);
    EXPECT_FLOAT_EQ(track.RunnerHeight(), 3.5f);
    EXPECT_EQ(track.player->velocity, glm::vec3(0));
    scene.RunFor(0.2);
    EXPECT_LT(track.player->velocity.y, 0);
    scene.RunFor(0.8);
    EXPECT_EQ(track.player->velocity, glm::vec3(0));
    // The body's height has stayed frozen since no climb released it, so the runner may end up to one
    // frame's fall inside the ground.
    EXPECT_NEAR(track.RunnerHeight(), restHeight, 0.2);
}

TEST_F(PlayerTest, AWallWithThroughActiveChangesNothing) {
    track.Volume("wall", 4, 3);
    track.Build();
    track.SetStock(5);
    // Set directly instead of through a pick-up, so no timer can end it during the run.
    track.player->isThrough = true;
    track.StartRun();
    scene.RunFor(1);
    EXPECT_EQ(track.level->stairCount, 5);
    // One second at 7 units per second, so the wall at z 4 has not held the track up. The 0.3
    // allows for two to three frames of travel.
    EXPECT_NEAR(track.Anchor().Position().z, 7, 0.3);
    EXPECT_FLOAT_EQ(track.RunnerHeight(), restHeight);
}

TEST_F(PlayerTest, AWallHalvesTheStockKnocksTheRunnerBackAndUpThenItReturnsToTheGround) {
    engine::Object& wall = track.Volume("wall", 4, 3);
    track.Build();
    track.SetStock(5);
    track.StartRun();
    // Keeps the runner's position from the frame before the hit, since the knock-back is measured
    // from there.
    glm::vec3 before{};
    while (track.level->stairCount == 5) {
        before = track.Runner().Position();
        scene.Step();
    }
    // The runner would meet the same wall again once the track resumes.
    scene.World().Destroy(wall);
    EXPECT_FLOAT_EQ(track.level->currentStairCount, 2.5f);
    EXPECT_EQ(track.level->stairCount, 2);
    EXPECT_FALSE(track.player->jumpable);
    float stopped = track.Anchor().Position().z;

    // Just short of the 0.8 s that the knock-back lasts, so the runner is almost 2 up and 2 back
    // while the track stands still. Climbing, barred at the hit, has been allowed again since 0.4
    // s.
    scene.RunFor(0.79);
    glm::vec3 knocked = track.Runner().Position();
    EXPECT_NEAR(knocked.y, before.y + 2, 0.02);
    EXPECT_NEAR(knocked.z, before.z - 2, 0.02);
    EXPECT_TRUE(track.player->jumpable);
    EXPECT_FLOAT_EQ(track.Anchor().Position().z, stopped);

    // The track resumes half the knock-back time after the knock; the return takes 0.8 s.
    scene.RunFor(0.36);
    EXPECT_FLOAT_EQ(track.Anchor().Position().z, stopped);
    scene.RunFor(0.1);
    EXPECT_GT(track.Anchor().Position().z, stopped);
    scene.RunFor(0.5);
    EXPECT_NEAR(track.RunnerHeight(), restHeight, 0.02);
    // Local units are small because the anchor is scaled: 2 world units are more than 100 local
    // ones, so a tolerance of 10 is under 0.2 in the world.
    EXPECT_NEAR(track.Runner().LocalPosition().z, 0, 10);
    EXPECT_FALSE(track.level->isLevelEnd);
}

TEST_F(PlayerTest, ClimbingDuringAKnockBackResumesTheTrackAtOnceAndTheFallRecentresTheRunner) {
    // Written before RunIntoAWall, which builds the track; the animator read below belongs to this
    // skin.
    WriteSkin(scene);
    RunIntoAWall();
    engine::Animator& animator = *track.player->animator;
    // A knock-back is not a fall to the animator: the flag goes up only when the runner begins to
    // drop after a climb.
    EXPECT_FALSE(animator.GetBool("isFallDown"));

    // Climbing is allowed again 0.4 s after the hit, long before the knock-back has ended.
    scene.RunFor(0.5);
    EXPECT_TRUE(track.player->jumpable);
    float stopped = track.Anchor().Position().z;
    float knockedZ = track.Runner().LocalPosition().z;
    // Makes sure that there is a shift left to undo; otherwise the recentring checked below would
    // prove nothing.
    ASSERT_LT(knockedZ, -100);
    scene.Hold(true);
    while (track.player->velocity.y == 0) scene.Step();
    scene.Hold(false);
    EXPECT_EQ(scene.World().Tweens().Count(track.Runner()), 0) << "the knock-back tweens are killed";
    EXPECT_GT(track.Anchor().Position().z, stopped) << "the track resumes at once";
    EXPECT_GT(track.player->velocity.y, 0);
    EXPECT_FALSE(animator.GetBool("isFallDown"));

    // 0.1 s after the last climbing step the fall starts and tweens the shift back in 0.8 s...
    while (track.player->velocity.y > 0) scene.Step();
    EXPECT_TRUE(animator.GetBool("isFallDown"));
    float fallZ = track.Runner().LocalPosition().z;
    EXPECT_GE(scene.World().Tweens().Count(track.Runner()), 1);
    scene.Step(3);
    EXPECT_GT(track.Runner().LocalPosition().z, fallZ);
    // ...until the landing, which ends the runner's own tweens wherever they are.
    while (track.player->velocity.y < 0) scene.Step();
    EXPECT_EQ(scene.World().Tweens().Count(track.Runner()), 0);
    EXPECT_FALSE(animator.GetBool("isFallDown"));
    EXPECT_TRUE(track.body->IsFrozen(RigidbodyConstraints::FreezePositionY));
}

/// A ledge tagged "land" above and behind the place where the runner meets a wall at z 4, so that the
/// knock-back (2 back, 2 up) lands the runner on it part of the way.
struct LedgeCase {
    const char* name;
    // World ranges along the track and in height. The runner passes underneath at height 0.5 on
    // its way to the wall, so yFrom must stay above it, or the ledge would be touched before the
    // hit.
    float zFrom, zTo, yFrom, yTo;
    /// The landing comes before climbing is allowed again (0.4 s after the hit).
    bool beforeClimbIsAllowed;
};
// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the case.
void PrintTo(const LedgeCase& c, std::ostream* os) {
    *os << c.name;
}

class KnockBackLandingTest : public PlayerTest, public testing::WithParamInterface<LedgeCase> {};

TEST_P(KnockBackLandingTest, ALandingThatCutsTheKnockBackShortStillResumesTheTrackWithNoInput) {
    const LedgeCase& c = GetParam();
    engine::Object& ledge = scene.World().CreateObject("Ledge");
    ledge.SetTag("land");
    // Turns the ranges into a centre and a size. The low ledge spans 1.05 to 1.3 in height and 0.5
    // to 2 in z, so its centre is at 1.175 and 1.25 and its size is 0.25 by 1.5.
    ledge.GetTransform().SetPosition({0, (c.yFrom + c.yTo) / 2, (c.zFrom + c.zTo) / 2});
    ledge.AddComponent<engine::BoxCollider>().SetSize({4, c.yTo - c.yFrom, c.zTo - c.zFrom});
    RunIntoAWall();
    // The helper returns right after the frame of the hit, so this is the zero point for the times
    // below.
    double hit = scene.World().GetTime().time;
    float stopped = track.Anchor().Position().z;

    while (scene.World().Tweens().Count(track.Runner()) > 0) scene.Step();
    double landed = scene.World().GetTime().time - hit;
    // A whole knock-back would keep its tweens for 0.8 s. Tweens gone before 0.75 s mean that the
    // landing ended them.
    ASSERT_LT(landed, 0.75) << "the ledge cuts the knock-back short";
    EXPECT_EQ(landed < 0.4, c.beforeClimbIsAllowed);
    EXPECT_EQ(track.player->velocity, glm::vec3(0));
    EXPECT_GT(track.RunnerHeight(), restHeight + 0.5f) << "on the ledge, not back on the ground";

    // The track waits as long as after a whole knock-back (0.8 s and half of it again), then goes on.
    scene.RunFor(1.15 - landed);
    EXPECT_FLOAT_EQ(track.Anchor().Position().z, stopped);
    EXPECT_TRUE(track.player->jumpable);
    scene.RunFor(0.5);
    EXPECT_GT(track.Anchor().Position().z, stopped + 1);
    EXPECT_FALSE(track.level->isLevelEnd);
}

// The low ledge reaches forward to z 2 and the high one only to z 1, so the runner, moving back
// from the wall, meets the first before 0.4 s and the second after it. The names become part of
// the test names and must be unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Ledges, KnockBackLandingTest,
                         testing::Values(LedgeCase{"EarlyOnALowLedge", 0.5f, 2.0f, 1.05f, 1.3f, true},
                                         LedgeCase{"LateOnAHighLedge", 0.5f, 1.0f, 1.05f, 2.2f, false}),
                         [](const testing::TestParamInfo<LedgeCase>& info) { return info.param.name; });

TEST_F(PlayerTest, AMissedWallIsMetAgainUntilTheStairsRunOutAndTheLevelIsLost) {
    track.Volume("wall", 4, 3);
    track.Build();
    track.SetStock(10);
    track.StartRun();
    // Records changes only, starting from the stock. The wall stays in place, so 10 is halved to
    // 5, 2.5, 1.25 and 0.625, whose whole parts are 5, 2, 1 and 0.
    std::vector<int> counts{10};
    while (!track.level->isLevelEnd && scene.World().GetTime().time < 20) {
        scene.Step();
        if (track.level->stairCount != counts.back()) counts.push_back(track.level->stairCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{10, 5, 2, 1, 0}));
    EXPECT_TRUE(track.level->isLevelEnd);
}

TEST_F(PlayerTest, AWallWithNoStairLeftLosesTheLevelAndTheKnockBackNeverReturns) {
    track.Volume("wall", 4, 3);
    track.Build();
    track.StartRun();
    while (!track.level->isLevelEnd) scene.Step();
    float stopped = track.Anchor().Position().z;
    // Losing changes more than the flag: the collider turns into a trigger and the camera is
    // detached from its parent.
    EXPECT_TRUE(track.collider->IsTrigger());
    EXPECT_EQ(engine::Camera::Main(scene.World())->GetTransform().Parent(), nullptr);
    scene.RunFor(2.5);
    EXPECT_FLOAT_EQ(track.Anchor().Position().z, stopped);
    // The knock-back of 2 world units in the anchor's local scale. Well after the 0.8 s it takes,
    // the runner is still there, so no return was started.
    EXPECT_NEAR(track.Runner().LocalPosition().z, -2 / RunTrack::anchorScale, 40);
    EXPECT_TRUE(track.hud->popupLose->ActiveSelf());
}

TEST_F(PlayerTest, ASpeedZoneDoublesTheGameUntilTheNextStart) {
    track.Volume("maxspeed", 4, 3);
    track.Volume("wall", 10, 3);
    track.Build();
    track.StartRun();
    // About 5.6 units in, past the zone at z 4 but short of the wall at z 10.
    scene.RunFor(0.8);
    EXPECT_DOUBLE_EQ(scene.World().GetTime().timeScale, 2);
    while (!track.level->isLevelEnd) scene.Step();
    EXPECT_DOUBLE_EQ(scene.World().GetTime().timeScale, 2);
    // Neither leaving the zone nor losing the level resets the speed; starting the level does.
    track.level->OnStartLevel();
    EXPECT_DOUBLE_EQ(scene.World().GetTime().timeScale, 1);
}

TEST_F(PlayerTest, PickUpsRaiseTheStockAndFlyCoinsAndAreTaken) {
    track.hud->coinImageTemplate = scene.Template("Hud/FlyCoin", {{"objects", {{{"name", "FlyCoin"}}}}});
    engine::Object& stair = track.Volume("stair", 3.5f);
    engine::Object& coin = track.Volume("coin", 7);
    track.Build();
    track.StartRun();
    scene.RunFor(0.6);
    EXPECT_FLOAT_EQ(track.level->currentStairCount, 1.5f);
    // Looked up by name, because the reference from Volume must not be used once the pick-up has
    // been destroyed.
    EXPECT_EQ(scene.World().Find("stairVolume"), nullptr);
    (void)stair;
    scene.RunFor(0.6);
    EXPECT_EQ(scene.World().Find("coinVolume"), nullptr);
    (void)coin;
    // The coin is gone from the track but not yet counted: the HUD adds it when the flying image
    // arrives, within the next 1.1 s.
    EXPECT_EQ(track.hud->levelCoin, 0);
    scene.RunFor(1.1);
    EXPECT_EQ(track.hud->levelCoin, 1);
}

TEST_F(PlayerTest, ACoinDoublerTakenTwiceRunsBothDurationsAndEndsOnce) {
    track.Volume("x2", 3.5f);
    // Met about 3 s after the first one, while that one still has about 2 s of its 5 to run.
    track.Volume("x2", 24.5f);
    track.Build();
    track.StartRun();
    game::PowerTimer& timer = *track.hud->CellsOf(game::PowerUpKind::x2).timer;
    scene.RunFor(0.6);
    EXPECT_TRUE(track.hud->isX2Coin);
    EXPECT_TRUE(timer.Owner().ActiveSelf());
    EXPECT_TRUE(timer.powerIcon->ActiveSelf());
    scene.RunFor(3);
    EXPECT_FLOAT_EQ(timer.countDown->allTime, 10);
    // The second pick-up adds its time to what is left: 5 - 3 + 5 = 7 s, out of 10 in all. The
    // doubler is therefore still on 6.2 s later and over 6.8 s later.
    EXPECT_NEAR(timer.countDown->currentTime, 7, 0.3);
    scene.RunFor(6.2);
    EXPECT_TRUE(track.hud->isX2Coin);
    scene.RunFor(0.6);
    EXPECT_FALSE(track.hud->isX2Coin);
    EXPECT_FALSE(timer.Owner().ActiveSelf());
}

TEST_F(PlayerTest, MagnetAndThroughShowTheirEffectsAndTheirEndsHideThem) {
    // Durations are shortened to 1 s before the track is built, so both effects can be seen to
    // start and end within a few seconds.
    game::GameData::magnetDuration(1);
    game::GameData::throughDuration(1);
    track.Volume("magnet", 3.5f);
    // Same place as the magnet, so both are taken together and exactly two power-up sounds are
    // expected.
    track.Volume("through", 3.5f);
    track.AddSounds();
    track.Build();
    track.StartRun();
    scene.RunFor(0.6);
    engine::Object& shield = track.hud->animationShieldEffect->Owner();
    EXPECT_TRUE(track.player->objMagnetController->ActiveSelf());
    EXPECT_TRUE(track.hud->CellsOf(game::PowerUpKind::magnet).timer->Owner().ActiveSelf());
    EXPECT_TRUE(track.player->isThrough);
    EXPECT_TRUE(shield.ActiveSelf());
    EXPECT_EQ(track.sounds, (std::vector{game::SoundEffect::powerUp, game::SoundEffect::powerUp}));
    scene.RunFor(1.2);
    EXPECT_FALSE(track.player->objMagnetController->ActiveSelf());
    EXPECT_FALSE(track.hud->CellsOf(game::PowerUpKind::magnet).timer->Owner().ActiveSelf());
    EXPECT_FALSE(track.player->isThrough);
    EXPECT_FALSE(track.hud->CellsOf(game::PowerUpKind::through).timer->Owner().ActiveSelf());
    // The shield is checked only after this further wait, unlike the timers and the through flag,
    // which must be off already.
    scene.RunFor(1.2);
    EXPECT_FALSE(shield.ActiveSelf());
}

// Every row of the power-up table: its pick-up starts its own HUD timer, and no other, for the
// duration stored under its key; the timer's end hides it again.
TEST(PowerUps, EachPickUpStartsItsOwnTimerForItsStoredDuration) {
    for (const game::PowerUp& power : game::powerUps) {
        SCOPED_TRACE(power.tag);
        // A new scene for each row, so that no timer or stored duration carries over from the row
        // before.
        RunScene scene;
        RunTrack track(scene);
        // Written under the row's own key, so a pick-up that read another row's duration would not
        // show 1.3.
        scene.store.Store().SetFloat(power.durationKey, 1.3f);
        // A Ref turns false once its object is destroyed, so it can be tested after the pick-up is
        // taken, when a plain reference could not.
        engine::Ref<engine::Object> pickUp(track.Volume(power.tag, 3.5f));
        track.Build();
        track.StartRun();
        scene.RunFor(0.6);
        EXPECT_FALSE(pickUp) << "taken";
        for (const game::PowerUp& other : game::powerUps) {
            game::PowerTimer& timer = *track.hud->CellsOf(other.kind).timer;
            EXPECT_EQ(timer.Owner().ActiveSelf(), other.kind == power.kind) << other.tag;
            EXPECT_EQ(timer.countDown->IsCountingDown(), other.kind == power.kind) << other.tag;
        }
        game::PowerTimer& timer = *track.hud->CellsOf(power.kind).timer;
        EXPECT_FLOAT_EQ(timer.countDown->allTime, 1.3f);
        // Brings the run to about 2.1 s. The timer started near 0.5 s and lasts 1.3 s, so it is
        // over by about 1.8 s.
        scene.RunFor(1.5);
        EXPECT_FALSE(timer.Owner().ActiveSelf());
        EXPECT_FALSE(timer.countDown->IsCountingDown());
    }
}

/// A bonus step across the track at world z, from the ground up to `height`.
game::EndStair& Step(RunTrack& track, float z, int value, bool isMax, float height = 6) {
    engine::Object& o = track.Volume("end", z, height);
    auto* box = o.GetComponent<engine::BoxCollider>();
    // Only the depth along the track changes. At 7 units per second 4 units take about 0.57 s,
    // time enough for a test to enter the step rising and come to rest still inside it.
    box->SetSize({box->BoxSize().x, box->BoxSize().y, 4});
    auto& step = o.AddComponent<game::EndStair>();
    step.value = value;
    step.isMax = isMax;
    return step;
}

TEST_F(PlayerTest, RestingOnABonusStepMultipliesAndCreditsTheLevelCoinsAndOpensTheWinScreen) {
    WriteSkin(scene);
    StartServices();
    ShownLevel(scene, "4");
    Step(track, 6, 5, false);
    track.Build();
    // Coins are set after Build and multiplied by the step's value at the end: 40 times 5 is 200,
    // which the log reports as the range 100_300.
    track.hud->levelCoin = 40;
    track.StartRun();
    // Empties the log once the run has started, so the event checked below must come from the end
    // of the level.
    scene.log.Clear();
    while (!track.level->isLevelEnd) scene.Step();
    EXPECT_EQ(track.hud->levelCoin, 200);
    EXPECT_EQ(track.level->restStepValue, 5) << "the step the runner rests on is kept for the run's record";
    EXPECT_EQ(game::GameData::coin(), 200);
    EXPECT_TRUE(track.hud->popupWin->ActiveSelf());
    EXPECT_TRUE(scene.Logged("eventname: completed_map_31\nlevel_coin: 100_300\nstair_value: 5"));
    float stopped = track.Anchor().Position().z;
    scene.RunFor(0.6);
    EXPECT_FLOAT_EQ(track.Anchor().Position().z, stopped);
    EXPECT_NEAR(track.RunnerHeight(), 3 + 1.0f, 0.01);
    EXPECT_TRUE(track.player->animator->GetBool("isWin"));
}

TEST_F(PlayerTest, RisingThroughAStepWithStairsLeftEndsNothingUntilTheRunnerStopsRising) {
    Step(track, 6, 3, false);
    track.Build();
    track.SetStock(30);
    track.StartRun();
    scene.Hold(true);
    // The runner is about 4.2 along the track by then, inside a step that begins at z 4, and the
    // held finger keeps it rising.
    scene.RunFor(0.6);
    EXPECT_FALSE(track.level->isLevelEnd);
    EXPECT_GT(track.player->velocity.y, 0);
    scene.Hold(false);
    // Rising ends six physics steps after the last climbing step, 0.12 s, so 0.15 s is enough for
    // the level to end.
    scene.RunFor(0.15);
    EXPECT_TRUE(track.level->isLevelEnd);
    EXPECT_TRUE(track.hud->popupWin->ActiveSelf());
}

TEST_F(PlayerTest, TheTopStepEndsTheLevelAtOnceEvenWhileRising) {
    Step(track, 6, 21, true);
    track.Build();
    track.SetStock(30);
    track.StartRun();
    // The finger stays down to the end, so the runner never gets a chance to rest; isMax alone
    // must stop it and end the level.
    scene.Hold(true);
    scene.RunFor(0.75);
    EXPECT_TRUE(track.level->isLevelEnd);
    EXPECT_EQ(track.player->velocity, glm::vec3(0));
}

TEST_F(PlayerTest, AnEndVolumeWithoutAStepIsNoTopStepAndCreditsNothingWhenRestedOn) {
    // The services run and a level is shown as in the test that logs a completed map, so the
    // missing line below is due to the missing step and not to the setup.
    StartServices();
    ShownLevel(scene, "4");
    auto* box = track.Volume("end", 6, 6).GetComponent<engine::BoxCollider>();
    box->SetSize({box->BoxSize().x, box->BoxSize().y, 4});
    track.Build();
    track.hud->levelCoin = 40;
    track.SetStock(30);
    track.StartRun();
    scene.Hold(true);
    scene.RunFor(0.6);
    EXPECT_FALSE(track.level->isLevelEnd);
    scene.log.Clear();
    scene.Hold(false);
    scene.RunFor(0.15);
    EXPECT_TRUE(track.level->isLevelEnd);
    EXPECT_TRUE(track.hud->popupWin->ActiveSelf());
    EXPECT_EQ(track.hud->levelCoin, 40);
    EXPECT_FALSE(scene.Logged("completed_map_"));
}

// The figure climbs while the runner rises: the animator's climb flag is up from the first climbing
// step to the start of the fall, and down again on the ground.
TEST_F(PlayerTest, TheAnimatorsClimbFlagIsUpExactlyWhileTheRunnerRises) {
    WriteSkin(scene);
    track.Build();
    track.SetStock(5);
    track.StartRun();
    engine::Animator& animator = *track.player->animator;
    // Three frames of plain running first, to show that the flag is not raised by the start of the
    // run.
    scene.Step(3);
    EXPECT_FALSE(animator.GetBool("isClimb"));
    scene.Hold(true);
    scene.Step();
    ASSERT_GT(track.player->velocity.y, 0);
    EXPECT_TRUE(animator.GetBool("isClimb"));
    scene.Hold(false);
    while (track.player->velocity.y > 0) {
        EXPECT_TRUE(animator.GetBool("isClimb"));
        scene.Step();
    }
    EXPECT_FALSE(animator.GetBool("isClimb")) << "falling";
    EXPECT_TRUE(animator.GetBool("isFallDown"));
    while (track.player->velocity.y < 0) scene.Step();
    EXPECT_FALSE(animator.GetBool("isClimb")) << "landed";
    // Every flag that the runner sets must be declared in the skin's controller; the log must hold
    // no complaint about an unknown one.
    EXPECT_FALSE(scene.Logged("no parameter"));
}

// A skin whose figure file is broken still dresses the runner, in the plain figure, with one error
// line, and the run goes on.
TEST_F(PlayerTest, ASkinWithABrokenFigureWearsThePlainFigureAndTheRunGoesOn) {
    // The joint "knee" names a parent, "hip", that the file does not define.
    WriteSkin(scene, R"({"joints": [{"name": "knee", "parent": "hip"}]})");
    engine::MemoryLogSink log;
    track.Build();
    ASSERT_TRUE(track.player->animator);
    auto* figure = track.player->animator->Owner().GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(figure && figure->model);
    EXPECT_EQ(figure->model->name, engine::CharacterFigure::plainName);
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start of the text, so this is a prefix test and
    // the rest of the message is free to change.
    EXPECT_EQ(errors[0].rfind("Characters/skin.figure.json: joint 'knee' hangs on 'hip'", 0), 0u)
        << errors[0];

    track.SetStock(5);
    track.StartRun();
    scene.Hold(true);
    scene.Step(3);
    EXPECT_LT(track.level->stairCount, 5) << "the runner climbs";
    EXPECT_TRUE(track.player->animator->GetBool("isClimb"));
}

TEST_F(PlayerTest, AMissingSkinFallsBackToSkinOneAndTheStartAnimationIsGivenOnce) {
    WriteSkin(scene);
    // Only skin 1 has been written, so id 7 has no asset and the runner must end up in skin 1.
    game::GameData::usedSkinId(7);
    track.Build();
    ASSERT_TRUE(track.player->animator);
    // The animator sits on the rig, one level below the model, so its parent is what must be the
    // runner's first child.
    EXPECT_EQ(track.Runner().GetChild(0), track.player->animator->GetTransform().Parent());
    track.StartRun();
    EXPECT_TRUE(track.player->animator->GetBool("isStart"));
    // Puts the skin on again in mid-run. The children are counted after one more frame, and
    // isStarted must survive the change.
    track.player->ChangeSkinCharacter(1);
    scene.Step();
    EXPECT_EQ(track.Runner().ChildCount(), 2);
    EXPECT_TRUE(track.player->isStarted);
}

}  // namespace
