/*
 * Checks the timed power countdown and the magnet by driving a real world frame by frame.
 * StartPower sets the time left, later frames take it down in steps of 0.05 s, and the end of the
 * run hides the icon and background and calls the completion callback. The fixture holds one timer
 * in a fresh world, and RunToEnd counts the steps as they show in currentTime. Some tests call
 * CountDown directly to leave the clock out. The magnet test goes through the physics, so it has
 * to step frames before a coin is caught.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunTrack.h"
#include "engine/tween/TweenManager.h"
#include "game/run/MagnetController.h"

namespace {

using run_test::RunScene;

class PowerTimerTest : public testing::Test {
protected:
    PowerTimerTest() : timer(run_test::MakePowerTimer(scene.World(), "Timer", nullptr)) {
        timer.Owner().SetActive(true);
        timer.onCompletion = [this] { ++ends; };
        scene.Step();
    }
    game::CountDownProcessing& Count() { return *timer.countDown; }
    engine::Object& Background() { return *Count().bg; }

    /// Steps until the countdown ends; the steps it took and the game time from now.
    std::pair<int, double> RunToEnd() {
        // A step is seen as a change of currentTime between two frames. That counts right while a
        // frame covers at most one step: a 1/60 s frame is shorter than the 0.05 s step. The 60 s
        // limit stops the loop if the countdown does not end.
        int steps = 0;
        float last = Count().currentTime;
        double start = scene.World().GetTime().time;
        while (Count().countingDown && scene.World().GetTime().time - start < 60) {
            scene.Step();
            if (Count().currentTime != last) ++steps;
            last = Count().currentTime;
        }
        return {steps, scene.World().GetTime().time - start};
    }

    RunScene scene;
    game::PowerTimer& timer;
    int ends = 0;
};

TEST_F(PowerTimerTest, AFiveSecondPowerEndsOnItsHundredthStepAndHidesItsParts) {
    timer.StartPower(5);
    EXPECT_TRUE(timer.powerIcon->ActiveSelf());
    EXPECT_TRUE(Background().ActiveSelf());
    EXPECT_FLOAT_EQ(Count().imgValue->FillAmount(), 1);
    auto [steps, seconds] = RunToEnd();
    EXPECT_EQ(steps, 100);
    // A hundred steps have 99 waits of 0.05 s between them, which gives 4.95 s rather than 5.
    EXPECT_NEAR(seconds, 4.95, 0.03);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.powerIcon->ActiveSelf());
    EXPECT_FALSE(Background().ActiveSelf());
    EXPECT_FALSE(Count().onCompletion);
    // The fill keeps its last positive value.
    EXPECT_NEAR(Count().imgValue->FillAmount(), 0.01f, 1e-4);
}

TEST_F(PowerTimerTest, StepCountsFollowThirtyTwoBitSubtraction) {
    struct Case {
        float seconds;
        int steps;
    };
    // The count runs in floats: taking 0.05 from 2 forty times leaves a tiny positive rest, so a
    // 41st step is needed, while 0.05 reaches zero in one.
    for (Case c : {Case{5.0f, 100}, Case{2.0f, 41}, Case{0.05f, 1}}) {
        Count().StartCountDown(c.seconds);
        int steps = 0;
        while (Count().countingDown) {
            Count().CountDown();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.seconds;
    }
}

TEST_F(PowerTimerTest, TheFillShowsTheRemainingShareAfterEachStep) {
    timer.StartPower(1);
    std::vector<float> fills;
    for (int i = 0; i < 3; ++i) {
        Count().CountDown();
        fills.push_back(Count().imgValue->FillAmount());
    }
    EXPECT_NEAR(fills[0], 0.95f, 1e-5);
    EXPECT_NEAR(fills[1], 0.90f, 1e-5);
    EXPECT_NEAR(fills[2], 0.85f, 1e-5);
}

TEST_F(PowerTimerTest, TakingThePowerAgainWhileItRunsAddsItsDurationAndEndsOnce) {
    timer.StartPower(5);
    scene.RunFor(3);
    timer.StartPower(5);
    EXPECT_FLOAT_EQ(Count().allTime, 10);
    // About 2 s of the first 5 are left after 3 s, and the new 5 make 7 of a total of 10.
    EXPECT_NEAR(Count().currentTime, 7, 0.1);
    scene.Step(3);
    EXPECT_NEAR(Count().imgValue->FillAmount(), 0.7f, 0.02);
    auto [steps, seconds] = RunToEnd();
    // The three frames stepped above take 0.05 s that `seconds` leaves out; the tolerance covers
    // it.
    EXPECT_NEAR(3 + seconds, 10, 0.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(PowerTimerTest, AStartAfterAnEarlierRunBeginsFullWithTheNewTotal) {
    timer.StartPower(0.5f);
    RunToEnd();
    timer.StartPower(2);
    // The finished run adds nothing to the new total: it is 2, not 2.5.
    EXPECT_FLOAT_EQ(Count().allTime, 2);
    EXPECT_FLOAT_EQ(Count().currentTime, 2);
    EXPECT_FLOAT_EQ(Count().imgValue->FillAmount(), 1);
    EXPECT_TRUE(Background().ActiveSelf());
    EXPECT_EQ(RunToEnd().first, 41);
    EXPECT_EQ(ends, 2);
}

TEST_F(PowerTimerTest, ADoubledTimeScaleHalvesTheRealDuration) {
    // At 40 frames a second the doubled clock moves one step per frame.
    scene.World().SetTimeScale(2);
    timer.StartPower(5);
    double start = scene.World().GetTime().unscaledTime;
    while (Count().countingDown) scene.World().Frame(0.025);
    EXPECT_NEAR(scene.World().GetTime().unscaledTime - start, 2.5, 0.03);
}

// A float clock is coarser than a frame after a few days: a power would then last far longer.
TEST(PowerTimerClock, AFiveSecondPowerTakesItsHundredStepsWhateverTheClockReads) {
    // Floats near 131072 are 1/64 s apart, about one frame, and near 1048576 they are 1/8 s apart,
    // more than two steps.
    for (double clockStart : {0.0, 131072.0, 1048576.0}) {
        SCOPED_TRACE(clockStart);
        RunScene scene(clockStart);
        game::PowerTimer& timer = run_test::MakePowerTimer(scene.World(), "Timer", nullptr);
        timer.Owner().SetActive(true);
        scene.Step();
        game::CountDownProcessing& count = *timer.countDown;
        timer.StartPower(5);
        int steps = 0;
        float last = count.currentTime;
        const double start = scene.World().GetTime().time;
        while (count.countingDown && scene.World().GetTime().time - start < 60) {
            scene.Step();
            steps += count.currentTime != last;
            last = count.currentTime;
        }
        EXPECT_EQ(steps, 100);
        EXPECT_NEAR(scene.World().GetTime().time - start, 4.95, 0.03);
    }
}

TEST_F(PowerTimerTest, AnActivatedTimerMovesToTheEndOfItsRow) {
    engine::Object& row = scene.World().CreateObject("Row");
    auto& first = run_test::MakePowerTimer(scene.World(), "First", &row.GetTransform());
    auto& second = run_test::MakePowerTimer(scene.World(), "Second", &row.GetTransform());
    // First starts as child 0; activated last, it passes Second and becomes child 1.
    second.Owner().SetActive(true);
    first.Owner().SetActive(true);
    EXPECT_EQ(row.GetTransform().GetChild(1), &first.GetTransform());
}

TEST(Magnet, ACoinThatEntersIsCarriedToTheCentreAndOtherObjectsAreLeft) {
    RunScene scene;
    auto& world = scene.World();
    engine::Object& magnet = world.CreateObject("Magnet");
    magnet.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& volume = magnet.AddComponent<engine::BoxCollider>();
    // The box reaches 3 units to each side, so coin and stair, both 2 away in x and z, lie inside
    // it and just the tag tells them apart.
    volume.SetSize({6, 6, 6});
    volume.SetTrigger(true);
    magnet.AddComponent<game::MagnetController>();
    auto item = [&](const char* tag, glm::vec3 at) -> engine::Object& {
        engine::Object& o = world.CreateObject(tag);
        o.SetTag(tag);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().SetTrigger(true);
        return o;
    };
    engine::Object& coin = item("coin", {2, 0, 2});
    engine::Object& stair = item("stair", {-2, 0, 2});
    scene.Step(2);
    EXPECT_EQ(coin.GetTransform().Parent(), &magnet.GetTransform());
    EXPECT_EQ(stair.GetTransform().Parent(), nullptr);
    // The magnet moves after the coin is caught, so the coin must arrive at the magnet's new place
    // and not where the magnet stood when it entered.
    magnet.GetTransform().SetPosition({0, 0, 1});
    scene.RunFor(0.51);
    EXPECT_NEAR(glm::distance(coin.GetTransform().Position(), glm::vec3(0, 0, 1)), 0, 1e-4);
    EXPECT_EQ(stair.GetTransform().Position(), glm::vec3(-2, 0, 2));
}

}  // namespace
