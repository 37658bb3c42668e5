/*
 * Plays scripted input through the simulated game and checks what a run leaves behind: a log of
 * timed events (inputs, sounds, log lines, channel messages) and a final state of level, runner,
 * popups and store. The tests first require exit code 0, since events and state mean little after
 * a failed run. Event times and counts then serve to predict values in the final state, so the two
 * records check each other. Each test works in its own temporary folder; where several runs share
 * one folder, the test relies on a common store or compares the runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScenarioPlay.h"
#include "channel/SendAndroid.h"
#include "game/data/PowerUps.h"

using app_test::Played;
using app_test::PlayScenario;
using app_test::ReadText;
using app_test::ScenarioFile;
using nlohmann::json;
using store_test::TempFolder;

namespace {

using game::SoundEffect;
// Level 1 starts with ten stairs; each stair block adds the position's step of 1.5.
constexpr double firstStock = 10;
constexpr double stairStep = 1.5;
// Stairs must be at least 0.05 s apart, which is 2.5 physics steps. A stair can only come on a
// whole step, so the wait rounds up to three.
constexpr double stairInterval = 0.06;  // three physics steps of 0.02 s

// Gives the time of the first input event whose step has `action` as a key. Without one it records
// a failure but lets the test go on with time 0.
double InputTime(const Played& played, const char* action) {
    for (const json& e : played.OfKind("input"))
        if (e["step"].contains(action)) return e["t"];
    ADD_FAILURE() << "no " << action << " step";
    return 0;
}

// The two rates lie on either side of the 0.02 s physics step: a frame at 60 fps is shorter than a
// step, one at 30 fps is longer and can hold two. Placement counted in frames instead of physics
// steps would fail at one of them.
TEST(RunScenario, AHeldFingerPlacesAStairEveryThreePhysicsStepsAtAnyFrameRateAndEachCostsOne) {
    for (int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        TempFolder folder;
        Played played = PlayScenario(folder, "hold_finger.json", {"--fps", std::to_string(fps)});
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        const double frame = 1.0 / fps;
        const double pressed = InputTime(played, "press"), released = InputTime(played, "release");
        std::vector<double> placed = played.SoundTimes(SoundEffect::stairPlaced);
        // 0.5 s divided by 0.06 s is 8.3, so at least eight stairs fit into the hold.
        ASSERT_GE(placed.size(), 8u) << "0.5 s of holding";
        EXPECT_GE(placed.front(), pressed);
        EXPECT_LE(placed.back(), released + 1e-9);
        // Starts at 1 because each stair is compared with the one before it. Two stairs can appear
        // up to a frame closer than they are, so the limit drops by one frame: to about 0.033 s at
        // 60 fps and 0.017 s at 30 fps.
        for (std::size_t i = 1; i < placed.size(); ++i)
            EXPECT_GE(placed[i] - placed[i - 1], 0.05 - frame) << "never two stairs within 0.05 s";
        // n stairs span n - 1 intervals: nine stairs take 8 * 0.06 = 0.48 s. The tolerance stays
        // one frame however long the hold is, so an error that grew with every stair would show
        // here.
        EXPECT_NEAR(placed.back() - placed.front(), stairInterval * double(placed.size() - 1), frame + 1e-9);

        const json& level = played.state["level"];
        // Rebuilds the stock from the sounds alone. One block picked up and eight stairs placed
        // give 10 + 1.5 - 8 = 3.5. The sum has no term for a wall, so it holds only while the
        // runner meets none.
        const double stock = firstStock +
                             stairStep * double(played.SoundTimes(SoundEffect::stairPickedUp).size()) -
                             double(placed.size());
        EXPECT_DOUBLE_EQ(level["currentStairCount"].get<double>(), stock);
        // The whole count drops the fraction: a stock of 3.5 counts as 3 and the HUD shows "x3".
        EXPECT_EQ(level["stairCount"], int(stock));
        EXPECT_EQ(played.state["ui"]["textStairCount"], "x" + std::to_string(int(stock)));
    }
}

// The idle scenario taps the hint and then leaves the runner to the walls.
TEST(RunScenario, AWallHalvesTheStockAndAWallMetWithNoWholeStairLosesTheLevel) {
    TempFolder folder;
    Played idle = PlayScenario(folder, "idle_after_first_tap.json");
    ASSERT_EQ(idle.run.exitCode, 0) << idle.run.output;
    EXPECT_EQ(idle.state["ui"]["activePopups"], json::array({"PopupLose"}));
    EXPECT_TRUE(idle.state["level"]["isLevelEnd"]);
    EXPECT_EQ(idle.state["level"]["stairCount"], 0);
    // A stock of 0.75, for example, counts as 0 whole stairs, and that is what makes the last wall
    // a loss.
    EXPECT_GT(idle.state["level"]["currentStairCount"].get<double>(), 0)
        << "a fraction of a stair is no stair";
    EXPECT_EQ(idle.state["store"]["keyCoin"], idle.state["ui"]["levelCoin"])
        << "the loss keeps what was collected";

    // Stays 0 if no wall was hit. The check for more than 10 below then fails the test, and it
    // also keeps the unsigned `wallFrame - 3` from wrapping round.
    std::uint64_t wallFrame = 0;
    for (const json& e : idle.OfKind("sound"))
        if (e["index"] == int(SoundEffect::stairsLost)) {
            wallFrame = e["frame"];
            break;
        }
    ASSERT_GT(wallFrame, 10u);
    // A block picked up between the two stops would add 1.5 to the stock and spoil the comparison
    // with exactly half. The margin is added to `at` rather than taken from it, so an early frame
    // cannot wrap.
    for (const json& e : idle.OfKind("sound"))
        if (e["index"] == int(SoundEffect::stairPickedUp)) {
            std::uint64_t at = e["frame"];
            ASSERT_TRUE(at + 3 < wallFrame || at > wallFrame + 3) << "no stair block next to the first wall";
        }

    // The same run, stopped just before and just after the first wall.
    auto stopAt = [&](std::uint64_t frame) {
        // Keeps the first step and makes the second a stop at `frame`, so both stopped runs follow
        // the idle run up to that point.
        json steps = json::parse(ReadText(ScenarioFile("idle_after_first_tap.json")));
        steps["steps"][1] = {{"frame", frame}, {"stop", true}};
        std::ofstream(folder / "stop.json") << steps.dump();
        Played played =
            app_test::PlaySim(folder, {"--scene", "game", "--input", (folder / "stop.json").string()},
                              "stop" + std::to_string(frame));
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning the level state cannot do.
        EXPECT_EQ(played.run.exitCode, 0) << played.run.output;
        return played.state["level"];
    };
    json before = stopAt(wallFrame - 3), after = stopAt(wallFrame + 3);
    const double stock = before["currentStairCount"];
    // With two or more stairs, half still leaves a whole one, so this wall is survived and the
    // halving can be seen. A stock of 13 becomes 6.5, counted as 6.
    ASSERT_GE(stock, 2);
    EXPECT_DOUBLE_EQ(after["currentStairCount"].get<double>(), stock / 2);
    EXPECT_EQ(after["stairCount"], int(stock / 2));
}

/// Removes every object named `name` from an object tree; how many it removed.
int RemoveNamed(json& nodes, const std::string& name) {
    int removed = 0;
    // `nodes` must be an array of objects. The loop advances by hand because `erase` already
    // returns the next element; another step after it would skip a neighbour.
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (it->value("name", "") == name) {
            it = nodes.erase(it);
            ++removed;
            continue;
        }
        // Only kept objects are searched further. The children of a removed object go with it and
        // are not counted.
        if (it->contains("children")) removed += RemoveNamed((*it)["children"], name);
        ++it;
    }
    return removed;
}

/// A copy of the packaged assets whose map 31 has raised ground with no wall at its front edge.
std::filesystem::path AssetsWithFrontlessRaisedGround(const TempFolder& folder) {
    const std::filesystem::path assets = folder / "assets";
    // Works on a copy so that the packaged assets stay as they are for other tests.
    // STACKRISE_ASSETS must be set, since a null result from `getenv` cannot be turned into a
    // path.
    std::filesystem::copy(std::getenv("STACKRISE_ASSETS"), assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / "Levels/Level_31.json";
    json level = json::parse(ReadText(file));
    EXPECT_EQ(RemoveNamed(level["objects"], "FrontWall"), 1) << "map 31 has one front wall to take away";
    // The unnamed stream closes at the end of this statement, so the file is complete before a run
    // reads it.
    std::ofstream(file) << level.dump();
    return assets;
}

/// The unscaled times of the messages of `code` sent to the channel.
std::vector<double> ChannelTimes(const Played& played, int code) {
    std::vector<double> times;
    for (const json& e : played.OfKind("channel_out"))
        if (e.value("code", -1) == code) times.push_back(e["t"]);
    return times;
}

// The autoplayer plays map 31 but lets go early before the raised ground, so that the runner meets it
// at floor height, then climbs there. The shipped map has a wall at the raised ground's front edge: the
// runner is knocked back and goes on. Without it the runner walks into the ground's side and sinks
// through when it climbs; it ends the level as lost once it has fallen far below the ground.
TEST(RunScenario, ARunnerThatMeetsRaisedGroundLowIsKnockedBackAndOneThatSinksBelowTheTrackLoses) {
    const std::string fell = "runner fell below the track";
    auto fallLines = [&](const Played& played) {
        // Keeps whole events, not just their text, because the severity and the time of the fall
        // are checked too.
        std::vector<json> lines;
        for (const json& e : played.OfKind("log"))
            if (e["text"].get<std::string>().find(fell) != std::string::npos) lines.push_back(e);
        return lines;
    };
    {
        // Both blocks play the same scenario, so the front wall is the only thing that differs
        // between them.
        SCOPED_TRACE("the shipped map");
        TempFolder folder;
        Played played = PlayScenario(folder, "early_release_at_raised_ground.json");
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.state["level"]["mapName"], "31");
        EXPECT_FALSE(played.state["level"]["isLevelEnd"]);
        EXPECT_GE(played.state["runner"]["worldPosition"][1].get<double>(), 0.5) << "never under the floor";
        EXPECT_EQ(fallLines(played).size(), 0u);
        EXPECT_GE(played.SoundTimes(SoundEffect::stairsLost).size(), 1u) << "the front wall halved the stock";
    }
    {
        SCOPED_TRACE("raised ground with no front wall");
        TempFolder folder;
        // A named object, so the changed path holds until the end of the block and covers the run
        // below.
        app_test::ScopedEnvironment assets("STACKRISE_ASSETS",
                                           AssetsWithFrontlessRaisedGround(folder).c_str());
        Played played = PlayScenario(folder, "early_release_at_raised_ground.json");
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.state["level"]["mapName"], "31");
        EXPECT_TRUE(played.state["level"]["isLevelEnd"]);
        EXPECT_EQ(played.state["ui"]["activePopups"], json::array({"PopupLose"}));
        std::vector<json> lines = fallLines(played);
        // Exactly one line: the fall ends the level once and is not reported again on later
        // frames.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["level"], "warning");
        const std::string text = lines[0]["text"];
        EXPECT_TRUE(text.ends_with("lowest ground 0.0): level lost")) << text;
        // Skips the three characters of "(y " and reads the number after them; `stod` stops at the
        // first character that cannot belong to it. A text with "(y -21.3" gives -21.3, which
        // passes.
        EXPECT_LT(std::stod(text.substr(text.find("(y ") + 3)), -20) << text;

        // The lose screen's own steps, as a wall's loss takes them.
        const double lost = lines[0]["t"];
        // Compared exactly, because the sound and the log line must carry the very same time.
        EXPECT_EQ(played.SoundTimes(SoundEffect::levelLost), std::vector<double>{lost});
        const double frame = 1.0 / 60;
        std::vector<double> hidden = ChannelTimes(played, channel::SendAndroid::HideBanner);
        std::vector<double> inters = ChannelTimes(played, channel::SendAndroid::ShowInterVideo);
        std::vector<double> native = ChannelTimes(played, channel::SendAndroid::showBigNative);
        ASSERT_EQ(hidden.size(), 1u);
        ASSERT_EQ(inters.size(), 1u);
        ASSERT_EQ(native.size(), 1u);
        // A loss at 10.0 s hides the banner in that same frame, asks for the interstitial at about
        // 10.8 s and for the native ad at about 12.8 s. Delays end on a frame, so the later two
        // may be off by one frame.
        EXPECT_NEAR(hidden[0], lost, frame / 2);
        EXPECT_NEAR(inters[0], lost + 0.8, frame + 1e-9);
        EXPECT_NEAR(native[0], inters[0] + 2.0, frame + 1e-9);
    }
}

// The first case stores no duration and so shows the default of 5 s; the second shows that a
// stored value replaces it.
TEST(RunScenario, APowerUpsTimerCountsDownTheStoredDurationAndTheStateShowsItsFill) {
    struct Case {
        std::vector<std::string> args;
        double allTime;
    };
    const Case cases[] = {{{}, 5.0}, {{"--set-float", "keyMagnetDuration=6.5"}, 6.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allTime);
        TempFolder folder;
        // The autoplayer plays level 1, which holds the magnet; the run stops 1 s after its timer shows.
        Played played = PlayScenario(folder, "magnet_timer.json", c.args);
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        const json& magnet = played.state["power"]["magnet"];
        EXPECT_TRUE(magnet["counting"]);
        EXPECT_FLOAT_EQ(magnet["allTime"].get<float>(), float(c.allTime));
        // After one second 4.0 of 5 s are left, a fill of 0.8; with the stored duration 5.5 of 6.5
        // s, about 0.846.
        EXPECT_NEAR(magnet["currentTime"].get<double>(), c.allTime - 1.0, 0.05);
        EXPECT_NEAR(magnet["fill"].get<double>(), magnet["currentTime"].get<double>() / c.allTime, 1e-4);
        // Goes through the game's own table, so a power-up added there is checked here as well.
        for (const game::PowerUp& other : game::powerUps) {
            if (other.kind == game::PowerUpKind::magnet) continue;
            EXPECT_FALSE(played.state["power"][other.tag]["counting"]) << other.tag;
        }
    }
}

// Map 35 (position 5) holds "through" and then, high over the track, the magnet; the scenario climbs
// to it. Long durations keep both timers running, so the column shows both in the order they started.
TEST(RunScenario, TheTimerStartedLastIsPlacedLastInTheHudsColumnOfTimers) {
    TempFolder folder;
    Played played = PlayScenario(folder, "through_then_magnet.json",
                                 {"--set-int", "keyLevel=5", "--set-float", "keyThroughDuration=60",
                                  "--set-float", "keyMagnetDuration=60"});
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    for (const char* running : {"through", "magnet"})
        ASSERT_TRUE(played.state["power"][running]["counting"]) << running;
    // Less time left means an earlier start only because both durations are set to the same 60 s.
    ASSERT_LT(played.state["power"]["through"]["currentTime"], played.state["power"]["magnet"]["currentTime"])
        << "through started first";
    const json* first = app_test::FindObject(played.state, "HUD/Timers/Timer_through");
    const json* last = app_test::FindObject(played.state, "HUD/Timers/Timer_magnet");
    // Either lookup may come back null, so both are checked before their rectangles are read.
    ASSERT_TRUE(first && last);
    const json &upper = (*first)["rect"], &lower = (*last)["rect"];
    EXPECT_EQ(upper[0], lower[0]) << "one column";
    // `rect` is read as x, y, width, height with y growing upwards. A lower timer at y 100 and 40
    // high has its top edge at 140, so the upper one must begin at 140 or above.
    EXPECT_LE(lower[1].get<double>() + lower[3].get<double>(), upper[1].get<double>())
        << "the magnet, started last, is placed below the timer started before it";
}

// One store over several days: each case is a game-scene start on a date.
TEST(RunScenario, TheDailyPopupOpensOnTheFirstStartOfADayFromShownLevelFourAndTheClaimPaysTheDaysReward) {
    struct Case {
        int shownLevel;
        const char* date;
        bool opens;
        int coinsAfter;
        int dayCount;
    };
    // The rows depend on their order: each starts from the coins and day count the row before left
    // in the store. The balance goes 100, 300, 300, 700.
    const Case cases[] = {
        {3, "2026-03-10", false, 100, 0},  // too early in the game
        {4, "2026-03-10", true, 300, 1},   // first step: 200
        {4, "2026-03-10", false, 300, 1},  // once a day
        {5, "2026-03-12", true, 700, 2},   // a missed day does not skip a step: 400
    };
    // Declared outside the loop so that the store lives on from one start to the next.
    TempFolder folder;
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shownLevel) + " on " + c.date);
        std::vector<std::string> args = {"--date", c.date, "--set-int",
                                         "keyLevelText=" + std::to_string(c.shownLevel)};
        // Coins are set on the first start only; setting them again would overwrite the rewards
        // already claimed.
        if (first) args.insert(args.end(), {"--set-int", "keyCoin=100"});
        first = false;
        Played played = PlayScenario(folder, c.opens ? "daily_claim.json" : "look_at_start.json", args);
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.OfKind("input").size(), c.opens ? 2u : 1u)
            << "the claim button showed and was tapped";
        const json& popups = played.state["ui"]["activePopups"];
        // Holds for every row: the popup either never opened or was closed by the claim.
        EXPECT_EQ(std::find(popups.begin(), popups.end(), "PopupDaily"), popups.end());
        EXPECT_EQ(played.state["store"]["keyCoin"], c.coinsAfter);
        EXPECT_EQ(played.state["store"].value("keyDayCount", 0), c.dayCount);
        EXPECT_EQ(played.state["ui"]["textCoinCount"], std::to_string(c.coinsAfter));
    }
}

// The second scenario is the control: the same play without the messages. Equal final states show
// that the dropped messages had no effect.
TEST(RunScenario, MalformedNativeMessagesAreDroppedWithAnErrorLineAndChangeNothingElse) {
    TempFolder folder;
    Played injected = PlayScenario(folder, "native_messages.json", {}, "injected");
    Played plain = PlayScenario(folder, "native_messages_left_out.json", {}, "plain");
    ASSERT_EQ(injected.run.exitCode, 0) << injected.run.output;
    ASSERT_EQ(plain.run.exitCode, 0) << plain.run.output;

    // Confirms that the messages did reach the receiver; otherwise the equal states below would
    // prove nothing.
    std::vector<std::string> delivered;
    for (const json& e : injected.OfKind("channel_in")) delivered.push_back(e["data"]);
    EXPECT_EQ(delivered,
              (std::vector<std::string>{"{\"type\":7,", "[7, \"1\"]", "{\"type\":13,\"msg\":\"yes_no\"}"}));
    // The first two are refused for their form, one cut short and one an array. The third is a
    // proper object and fails only on its content, so its line names the type instead of the size.
    EXPECT_EQ(injected.LogTexts("error"),
              (std::vector<std::string>{
                  "recieveMessageFromAndroid: message of 10 bytes dropped: not a JSON object",
                  "recieveMessageFromAndroid: message of 8 bytes dropped: not a JSON object",
                  "recieveMessageFromAndroid: type 13 dropped: \"msg\" does not hold two booleans"}));
    EXPECT_EQ(plain.LogTexts("error"), std::vector<std::string>());
    EXPECT_EQ(injected.state, plain.state) << "the run goes on as if nothing had come";
    // Makes sure that the compared runs got past the first tap, so the equality covers actual
    // play.
    EXPECT_TRUE(injected.state["level"]["isLevelStart"]);
}

// The stored skin dresses the runner in its own modelled figure, which stands idle before the first
// tap and climbs while the finger is held.
TEST(RunScenario, TheRunnerWearsTheFigureOfTheStoredSkinAndItsPoseFollowsThePlay) {
    struct Case {
        const char* scenario;
        const char* clip;
        bool climbing;
    };
    const Case cases[] = {{"look_at_start.json", "idle", false}, {"climb_and_stop.json", "climb", true}};
    // Three skins in two scenarios make six runs, so each figure is seen both idle and climbing.
    for (int skin : {1, 2, 3})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(skin) + " " + c.scenario);
            TempFolder folder;
            Played played =
                PlayScenario(folder, c.scenario, {"--set-int", "keyUsedSkinId=" + std::to_string(skin)});
            ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
            const json& runner = played.state["runner"];
            EXPECT_EQ(runner["figure"], "skin_" + std::to_string(skin));
            // The clip shown and the animator's flag are checked separately, so a flag that
            // changes without its animation fails.
            EXPECT_EQ(runner["clip"], c.clip);
            EXPECT_EQ(runner["animator"]["isClimb"], c.climbing);
            EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
        }
}

}  // namespace
