/*
 * Plays a Level on a small test track: its stair stock, the anchor's travel along the points, the
 * ways a level ends, and the first tap that starts it. RunTrack builds the level, runner, HUD and
 * camera. A test changes the level's fields first, then calls Build, sets a stock where it needs
 * one, and starts the run or calls a Level method directly. Outcomes are read from the level, the
 * HUD objects, the recorded sounds and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunTrack.h"
#include "engine/tween/TweenManager.h"
#include "game/run/DestroyOnFirstTap.h"
#include "game/run/LevelManager.h"
#include "game/screens/PopupAnimation.h"

namespace {

using run_test::RunScene;
using run_test::RunTrack;

/// The texts of the floating labels the HUD has spawned, oldest first.
std::vector<std::string> FloatingTexts(game::ManagerUI& hud) {
    std::vector<std::string> out;
    // Labels that are about to be destroyed are skipped. The children are in spawn order, which
    // gives the oldest first.
    for (engine::Transform* child : hud.GetTransform().Children())
        if (child->Owner().Name() == "Float" && !child->Owner().DestroyPending())
            out.push_back(child->Owner().GetComponent<engine::Text>()->text);
    return out;
}

/// A level manager that loads nothing and reports `shownLevel`.
void ShownLevel(RunScene& scene, const std::string& shownLevel) {
    engine::Object& o = scene.World().CreateObject("LevelManager");
    // The flag keeps the manager from loading a map, which would leave the name at "0". The wanted
    // name is written afterwards, and the level reads it when the track is built.
    auto& manager =
        o.AddComponent<game::LevelManager>([](game::LevelManager& m) { m.isMapGenerating = true; });
    manager.currentLevelName = shownLevel;
}

TEST(LevelStock, EveryChangeKeepsTheWholeCountAndTheHudInStep) {
    enum class Op { Pick, Place, Wall, Coin };
    struct Case {
        const char* name;
        float stairStep;
        float start;
        std::vector<Op> ops;
        float stock;
        int count;
        std::vector<std::string> floating;
        bool lost;
        std::vector<game::SoundEffect> sounds;
    };
    // The sounds by what they tell: a block picked up, a stair placed, a wall, the level lost, a coin.
    using enum game::SoundEffect;
    constexpr auto block = stairPickedUp, placed = stairPlaced, wall = stairsLost, lost = levelLost;
    // The stock is fractional and the count is its whole part, held at 0 when the stock drops
    // below it. A pick adds the stair step, a placed stair takes 1 and a wall halves the stock.
    // The wall's label shows the change in whole stairs: 5 becomes 2.5, so the count goes from 5
    // to 2 and reads "- 3". A pick reads "+ 1" even when the count rises by two, as from 1.5 to
    // 3.0. A wall hit at count 0 leaves the stock alone and loses the level.
    const Case cases[] = {
        {"two blocks of 1.5", 1.5f, 0, {Op::Pick, Op::Pick}, 3.0f, 3, {"+ 1", "+ 1"}, false, {block, block}},
        {"one block of 1.5", 1.5f, 0, {Op::Pick}, 1.5f, 1, {"+ 1"}, false, {block}},
        {"one block of 2", 2.0f, 0, {Op::Pick}, 2.0f, 2, {"+ 1"}, false, {block}},
        {"placing from 1.5", 1.5f, 1.5f, {Op::Place}, 0.5f, 0, {}, false, {placed}},
        {"placing from 0.5 stays at count 0", 1.5f, 0.5f, {Op::Place}, -0.5f, 0, {}, false, {placed}},
        {"a wall at 5", 1.5f, 5, {Op::Wall}, 2.5f, 2, {"- 3"}, false, {wall}},
        {"a wall at 1.5", 1.5f, 1.5f, {Op::Wall}, 0.75f, 0, {"- 1"}, false, {wall}},
        {"two walls from 1.5", 1.5f, 1.5f, {Op::Wall, Op::Wall}, 0.75f, 0, {"- 1"}, true, {wall, lost}},
        {"a coin leaves the stock alone", 1.5f, 3, {Op::Coin}, 3.0f, 3, {}, false, {coin}},
    };
    for (const Case& c : cases) {
        RunScene scene;
        RunTrack track(scene);
        track.level->stairStep = c.stairStep;
        track.AddSounds();
        track.Build();
        // Build gives the level its own starting stock, so the case's value has to be set after
        // it.
        track.SetStock(c.start);
        for (Op op : c.ops) {
            if (op == Op::Pick) track.level->IncreaseStair();
            if (op == Op::Place) track.level->ReduceStairCount();
            if (op == Op::Wall) track.level->ReduceStair();
            if (op == Op::Coin) track.level->IncreaseCoin();
        }
        EXPECT_FLOAT_EQ(track.level->currentStairCount, c.stock) << c.name;
        EXPECT_EQ(track.level->stairCount, c.count) << c.name;
        EXPECT_EQ(track.level->HasStair(), c.count > 0) << c.name;
        EXPECT_EQ(FloatingTexts(*track.hud), c.floating) << c.name;
        EXPECT_EQ(track.level->isLevelEnd, c.lost) << c.name;
        EXPECT_EQ(track.sounds, c.sounds) << c.name;
        // The counter is compared only where an operation changed the stock and the level is still
        // running.
        if (!c.lost && !c.ops.empty() && c.ops.front() != Op::Coin) {
            EXPECT_EQ(track.hud->textStairCount->text, "x" + std::to_string(c.count)) << c.name;
        }
    }
}

TEST(LevelStock, ShownLevelOneStartsWithTenStairsAndOthersWithNone) {
    // "11" begins with the same digit as "1", so the ten stairs must depend on the whole name.
    for (auto [shown, stairs] : {std::pair{"1", 10}, std::pair{"2", 0}, std::pair{"11", 0}}) {
        RunScene scene;
        ShownLevel(scene, shown);
        RunTrack track(scene);
        track.Build();
        EXPECT_EQ(track.level->stairCount, stairs) << shown;
        EXPECT_FLOAT_EQ(track.level->currentStairCount, float(stairs));
        EXPECT_EQ(track.hud->textStairCount->text, "x" + std::to_string(stairs));
    }
}

TEST(LevelTrack, TheAnchorTravelsTheTrackAtTrackSpeedAndKeepsItsHeight) {
    RunScene scene;
    RunTrack track(scene);
    track.Build();
    track.StartRun();
    EXPECT_TRUE(track.level->isLevelStart);
    scene.RunFor(2);
    glm::vec3 at = track.Anchor().Position();
    // The track runs at 7 units per second, so two seconds bring the anchor to 14. The tolerance
    // leaves room for frame steps.
    EXPECT_NEAR(at.z, 14, 0.3);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    // Eleven seconds in total are more than the ten that 70 units take, so the anchor must rest at
    // the end and not run past it.
    scene.RunFor(9);
    EXPECT_NEAR(track.Anchor().Position().z, 70, 1e-3);
}

TEST(LevelTrack, ALevelWithoutPointsCannotStartAndSaysSo) {
    RunScene scene;
    RunTrack track(scene);
    // Cleared before Build, so the level starts up without a path. Starting it must log the reason
    // and leave the anchor at 0.
    track.level->points.clear();
    track.Build();
    track.StartRun();
    scene.RunFor(1);
    EXPECT_TRUE(scene.Logged("the track has no points"));
    EXPECT_FLOAT_EQ(track.Anchor().Position().z, 0);
}

TEST(LevelTrack, AuthoringFlattensTheWaysAndTimesTheTrackAtTrackSpeed) {
    RunScene scene;
    RunTrack track(scene);
    auto& world = scene.World();
    auto point = [&](glm::vec3 at) {
        engine::Object& p = world.CreateObject("P");
        p.GetTransform().SetPosition(at);
        return engine::Ref<engine::Transform>(p.GetTransform());
    };
    auto& first = world.CreateObject("Way1").AddComponent<game::Way>();
    first.listPoints = {point({0, 0, 0}), point({0, 0, 30})};
    auto& second = world.CreateObject("Way2").AddComponent<game::Way>();
    second.listPoints = {point({40, 0, 30}), point({40, 0, 65})};
    track.level->ways = {first, second};
    track.level->GetPoints();
    ASSERT_EQ(track.level->points.size(), 4u);
    EXPECT_EQ(track.level->points[2], second.listPoints[0]);
    // The gap between the ways counts as track: 30 along the first, 40 across to the second and 35
    // along it make 105, and at 7 per second that is 15 s.
    EXPECT_FLOAT_EQ(track.level->duration, 105.0f / 7.0f);
    EXPECT_TRUE(scene.Logged("distance: 105"));
}

TEST(LevelEnd, ALossStopsTheAnchorHidesTheCounterAndLeavesTheCameraBehind) {
    RunScene scene;
    RunTrack track(scene);
    track.Build();
    track.StartRun();
    scene.RunFor(1);
    engine::Transform& camera = engine::Camera::Main(scene.World())->GetTransform();
    // The runner has no stairs here, so a single wall loses the level.
    track.level->ReduceStair();
    EXPECT_TRUE(track.level->isLevelEnd);
    EXPECT_TRUE(track.collider->IsTrigger());
    // Once detached, the camera no longer follows the runner, which is why its position can be
    // compared exactly later on.
    EXPECT_EQ(camera.Parent(), nullptr);
    EXPECT_FALSE(track.stairPanel->ActiveSelf());
    EXPECT_TRUE(track.hud->popupLose->ActiveSelf());
    float z = track.Anchor().Position().z;
    glm::vec3 cameraAt = camera.Position();
    scene.RunFor(1);
    EXPECT_FLOAT_EQ(track.Anchor().Position().z, z);

    // Reaching the end after a loss must not start the win flight. The wait is longer than the
    // second or so that flight needs to begin.
    track.level->OnEndLevel();
    scene.RunFor(1.5);
    EXPECT_FALSE(track.level->lookAtCamera);
    EXPECT_EQ(camera.Position(), cameraAt);
}

// The ground starts 10 ahead of the runner, which climbs once and lets go over the gap: nothing is
// below it. Ground lower than the track's (a sunken box far ahead) moves the depth at which it is lost.
TEST(LevelEnd, ARunnerFallenFarBelowTheLowestGroundLosesTheLevelOnceAndSaysSo) {
    struct Case {
        const char* name;
        float sunkenTop;  // top of a second, lower piece of ground far ahead; 0: none
        float lowest;
    };
    const Case cases[] = {{"the track's ground", 0, 0}, {"ground 5 lower far ahead", -5, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunScene scene;
        RunTrack track(scene);
        engine::Object& ground = *scene.World().FindWithTag("land");
        ground.GetTransform().SetPosition({0, -0.5f, 60});
        // Centred on z 60 with a length of 100, the ground spans 10 to 110. Its top is at 0, so
        // the runner at the start has nothing beneath it.
        ground.GetComponent<engine::BoxCollider>()->SetSize({10, 1, 100});
        if (c.sunkenTop != 0) {
            engine::Object& sunken = scene.World().CreateObject("Sunken");
            sunken.SetTag("land");
            // Far out of the runner's reach: it only lowers the level's lowest ground and cannot
            // catch the fall.
            sunken.GetTransform().SetPosition({0, c.sunkenTop - 0.5f, 200});
            sunken.AddComponent<engine::BoxCollider>();
        }
        track.AddSounds();
        track.Build();
        track.SetStock(5);
        track.StartRun();
        scene.Hold(true);
        scene.Step(3);
        scene.Hold(false);
        // The limit hangs from the lowest ground, not from the start height, so in the second case
        // the runner has to fall 5 further.
        const float depth = c.lowest - game::Level::fallLossDepth;
        // The time limit ends the loop if the loss is not detected, and the assertion inside
        // allows at most one unit of fall beyond the limit.
        while (!track.level->isLevelEnd && scene.World().GetTime().time < 30) {
            ASSERT_GE(track.RunnerHeight(), depth - 1) << "lost as soon as it is that low";
            scene.Step();
        }
        ASSERT_TRUE(track.level->isLevelEnd);
        EXPECT_LT(track.RunnerHeight(), depth);
        ASSERT_TRUE(track.level->lowestGround);
        EXPECT_FLOAT_EQ(*track.level->lowestGround, c.lowest);
        EXPECT_TRUE(track.hud->popupLose->ActiveSelf());
        EXPECT_FALSE(track.stairPanel->ActiveSelf());
        EXPECT_TRUE(track.collider->IsTrigger()) << "it lands on nothing from here on";
        EXPECT_EQ(engine::Camera::Main(scene.World())->GetTransform().Parent(), nullptr);
        // The runner stays below the limit for two more seconds. Neither the log line nor the
        // sound may be repeated in that time.
        scene.RunFor(2);
        int lines = 0;
        for (const engine::LogLine& line : scene.log.Lines())
            lines += line.text.find("runner fell below the track") != std::string::npos;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(scene.Logged(fmt::format("lowest ground {:.1f}): level lost", c.lowest)));
        EXPECT_EQ(std::count(track.sounds.begin(), track.sounds.end(), game::SoundEffect::levelLost), 1)
            << "the level-lost sound, once";
    }
}

TEST(LevelEnd, ArrivalClearsPlacedStairsAndFliesTheCameraAroundTheRunner) {
    RunScene scene;
    RunTrack track(scene);
    engine::Object& winFz = scene.World().CreateObject("WinFz");
    winFz.SetActive(false);
    track.level->winFz = winFz;
    // Three points around the runner at height 4, which the rig visits in this order.
    for (glm::vec3 at : {glm::vec3(6, 4, 0), glm::vec3(0, 4, 6), glm::vec3(-6, 4, 0)}) {
        engine::Object& p = scene.World().CreateObject("CameraPoint");
        p.GetTransform().SetPosition(at);
        track.level->cameraPath.emplace_back(p.GetTransform());
    }
    track.Build();
    scene.World().CreateObject("PlacedStair").SetTag("playerstair");

    track.level->OnEndLevel();
    scene.Step();
    EXPECT_EQ(scene.World().FindWithTag("playerstair"), nullptr);
    EXPECT_FALSE(track.stairPanel->ActiveSelf());
    // The win effect is not shown straight away. It comes up about a second after arrival,
    // together with the camera flight.
    EXPECT_FALSE(winFz.ActiveSelf());

    scene.RunFor(1.05);
    EXPECT_TRUE(winFz.ActiveSelf());
    EXPECT_TRUE(track.level->lookAtCamera);
    engine::Transform& camera = engine::Camera::Main(scene.World())->GetTransform();
    glm::vec3 toRunner = glm::normalize(track.Runner().Position() - camera.Position());
    // The dot product of two unit vectors is 1 when they point the same way, so the camera faces
    // the runner.
    EXPECT_NEAR(glm::dot(camera.Forward(), toRunner), 1, 1e-3);
    EXPECT_EQ(track.level->listPointsCamera.size(), 3u);

    // Five seconds out to the last point, five back, and on until the next load.
    scene.RunFor(4.95);
    EXPECT_NEAR(glm::distance(track.cameraRig->Position(), glm::vec3(-6, 4, 0)), 0, 0.3);
    scene.RunFor(5);
    // Ten seconds cover one trip out and back. A tween still on the rig shows that the flight
    // repeats and does not stop there.
    EXPECT_GT(scene.World().Tweens().Count(*track.cameraRig), 0);
    scene.RunFor(0.5);
    toRunner = glm::normalize(track.Runner().Position() - camera.Position());
    EXPECT_NEAR(glm::dot(camera.Forward(), toRunner), 1, 1e-3);
}

TEST(LevelEnd, ASecondArrivalDoesNothing) {
    RunScene scene;
    RunTrack track(scene);
    track.Build();
    // The flag alone marks the level as over, so the call must return before it hides the counter
    // or starts a camera tween.
    track.level->isLevelEnd = true;
    track.level->OnEndLevel();
    EXPECT_TRUE(track.stairPanel->ActiveSelf());
    EXPECT_EQ(scene.World().Tweens().Count(engine::Camera::Main(scene.World())->GetTransform()), 0);
}

TEST(FirstTap, StartsTheRunShowsBannerAndReplayAndRemovesTheHint) {
    RunScene scene;
    RunTrack track(scene);
    engine::Object& replay = scene.World().CreateObject("TopReplay");
    replay.SetActive(false);
    track.hud->objTopButtonReplay = replay;
    track.Build();
    engine::Object& hint = scene.World().CreateObject("Hint");
    auto& tap = hint.AddComponent<game::DestroyOnFirstTap>();
    engine::Object& extra = scene.World().CreateObject("HandHint");
    // The null entry stands for an unset reference in the list and must be passed over.
    tap.destroyObjectsOnStart = {extra, nullptr};

    // Two taps reach the hint before the next frame removes it. The run must still start properly,
    // and after one second the anchor is at 7, the normal track speed.
    tap.DisableHighlight();
    tap.DisableHighlight();
    scene.Step();
    EXPECT_TRUE(track.level->isLevelStart);
    EXPECT_TRUE(replay.ActiveSelf());
    EXPECT_TRUE(scene.Logged("ShowBanner:0"));
    EXPECT_EQ(scene.World().Find("Hint"), nullptr);
    EXPECT_EQ(scene.World().Find("HandHint"), nullptr);
    scene.RunFor(1);
    EXPECT_NEAR(track.Anchor().Position().z, 7, 0.3);
}

}  // namespace
