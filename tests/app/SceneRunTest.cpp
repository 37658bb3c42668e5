/*
 * Plays the real scenes through the simulator and checks the outcome from outside, by exit code,
 * event log and final state. Sim adds the data folder and output files to a test's arguments, runs
 * the program and reads both files back; the small helpers filter events and objects from them.
 * The tests go from the automatic start-up and a game scene started alone to a run by the
 * autoplayer and one steered by a scenario.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "StackriseProcess.h"
#include "game/screens/SoundEffect.h"

using app_test::ReadEvents;
using app_test::ReadText;
using app_test::Stackrise;
using nlohmann::json;

namespace {

std::vector<json> OfKind(const std::vector<json>& events, const std::string& kind) {
    std::vector<json> found;
    for (const json& e : events)
        if (e["kind"] == kind) found.push_back(e);
    return found;
}

// Joins the error texts into one string, so comparing it with "" both demands a run without errors
// and prints the offending lines when it fails.
std::string ErrorLines(const std::vector<json>& events) {
    std::string errors;
    for (const json& e : OfKind(events, "log"))
        if (e["level"] == "error") errors += e["text"].get<std::string>() + "\n";
    return errors;
}

std::vector<std::string> RootNames(const json& state) {
    std::vector<std::string> roots;
    for (const json& o : state["objects"]) {
        std::string path = o["path"];
        // Paths join parent and child names with a slash, so a path without one belongs to a root
        // object.
        if (path.find('/') == std::string::npos) roots.push_back(path);
    }
    return roots;
}

struct SimRun {
    app_test::Run run;
    std::vector<json> events;
    json state;
};

SimRun Sim(const store_test::TempFolder& folder, std::vector<std::string> args) {
    std::string events = (folder / "events.jsonl").string();
    std::string state = (folder / "state.json").string();
    for (const std::string& extra : std::vector<std::string>{"--data-dir", (folder / "data").string(),
                                                             "--events", events, "--state", state, "--quiet"})
        args.push_back(extra);
    // The subcommand has to come first, before the options of the test and those added above.
    args.insert(args.begin(), "sim");
    SimRun result{Stackrise(folder, args), {}, {}};
    result.events = ReadEvents(events);
    // With exceptions switched off, a missing or broken state file gives a discarded value instead
    // of a throw, so the test can still report the exit code and output.
    result.state = json::parse(ReadText(state), nullptr, false);
    return result;
}

TEST(SceneRun, TheRunStartsInTheStartUpSceneAndTheLoginLeadsIntoTheGameScene) {
    store_test::TempFolder folder;
    SimRun sim = Sim(folder, {"--max-seconds", "4"});
    ASSERT_EQ(sim.run.exitCode, 0) << sim.run.output;
    auto scenes = OfKind(sim.events, "scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["name"], "startup");
    EXPECT_EQ(scenes[0]["index"], 0);
    EXPECT_EQ(scenes[1]["name"], "game");
    EXPECT_EQ(scenes[1]["index"], 1);

    auto replies = OfKind(sim.events, "channel_in");
    ASSERT_FALSE(replies.empty()) << "the desktop channel answers the login";
    // The first reply must come in an earlier frame than the game scene's load, which shows that
    // the login was answered before the scene changed.
    EXPECT_LT(replies.front()["frame"].get<int>(), scenes[1]["frame"].get<int>());
    EXPECT_EQ(ErrorLines(sim.events), "");

    auto roots = RootNames(sim.state);
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "ZS_GameService"), 1)
        << "the first root stays, the copy left";
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "FirstIn"), 1) << "the login object survives the load";
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "Canvas"), 0) << "the splash stays behind";
}

TEST(SceneRun, TheGameSceneRunsAloneWithItsOwnServiceRootAndItsHudShowsTheStoredValues) {
    store_test::TempFolder folder;
    // The position itself is left unset, and just the shown number is 2. The level is therefore
    // still that of position 1, map 31, while the label reads 2: the two values are stored
    // separately.
    SimRun sim = Sim(folder, {"--scene", "game", "--max-seconds", "2", "--set-int", "keyCoin=250",
                              "--set-int", "keyLevelText=2"});
    ASSERT_EQ(sim.run.exitCode, 0) << sim.run.output;
    auto scenes = OfKind(sim.events, "scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["index"], 1);
    auto roots = RootNames(sim.state);
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "ZS_GameService"), 1);
    EXPECT_NE(app_test::FindObject(sim.state, "Level_31"), nullptr) << "position 1 plays map 31";
    EXPECT_EQ(sim.state["ui"]["textCoinCount"], "250");
    EXPECT_EQ(sim.state["ui"]["textLevel"], "关卡 2");
    EXPECT_EQ(sim.state["ui"]["activePopups"], json::array({"PopupUpgrades"}))
        << "the upgrades wait for the first tap";
    EXPECT_EQ(ErrorLines(sim.events), "");
}

// The autoplayer finds the consent, the hint and the result screen's buttons by the handlers the
// scenes bind, and the next level loads from the saved position.
TEST(SceneRun, TheAutoplayerPlaysThroughTheScenesFromStartUpToTheNextLevel) {
    store_test::TempFolder folder;
    SimRun sim = Sim(folder, {"--bot", "--levels", "1", "--max-seconds", "120"});
    ASSERT_EQ(sim.run.exitCode, 0) << sim.run.output;
    EXPECT_EQ(ErrorLines(sim.events), "");
    auto scenes = OfKind(sim.events, "scene");
    // The limit of one level still lets the following scene load, so the state below describes
    // position 2 with map 32 and not the level just won.
    ASSERT_EQ(scenes.size(), 3u) << "start-up, the first level, the next one";
    EXPECT_EQ(scenes[2]["index"], 1);
    EXPECT_EQ(sim.state["store"]["keyAcceptedGDPR"], 1);
    EXPECT_EQ(sim.state["store"]["keyLevel"], 2);
    EXPECT_EQ(sim.state["level"]["mapName"], "32");
    EXPECT_GT(sim.state["store"]["keyCoin"].get<int>(), 0);
}

// A player accepts the consent, taps the hint once the game scene is up and holds the finger.
TEST(SceneRun, AScenarioTapsThroughTheConsentAndTheHintAndHoldsTheFinger) {
    store_test::TempFolder folder;
    const std::string scenario = (folder / "hold.json").string();
    // The finger goes down at 3.0 s and is never released: the stop at 3.6 s ends the run after
    // about 0.6 s of holding, so the final state shows the runner in the middle of its climb.
    std::ofstream(scenario) << R"({"steps": [
        {"waitFor": "ZS_GameService/GDPR/Panel/Accept", "tap": "ZS_GameService/GDPR/Panel/Accept"},
        {"t": 0.2, "tap": "ZS_GameService/GDPR/Panel/OK"},
        {"waitFor": "HUD/TapToStart", "delay": 0.5, "tap": "HUD/TapToStart"},
        {"t": 3.0, "press": true},
        {"t": 3.6, "stop": true}]})";
    SimRun sim = Sim(folder, {"--input", scenario, "--max-seconds", "10"});
    ASSERT_EQ(sim.run.exitCode, 0) << sim.run.output;
    EXPECT_EQ(ErrorLines(sim.events), "");
    // The stop is logged as an input too, so five entries mean that the whole scenario was
    // reached, including both waits.
    ASSERT_EQ(OfKind(sim.events, "input").size(), 5u);
    EXPECT_EQ(sim.state["store"]["keyAcceptedGDPR"], 1);
    EXPECT_EQ(app_test::FindObject(sim.state, "ZS_GameService/GDPR"), nullptr) << "the consent panel closed";
    EXPECT_EQ(app_test::FindObject(sim.state, "HUD/TapToStart"), nullptr)
        << "the hint went with the first tap";
    EXPECT_EQ(sim.state["ui"]["activePopups"], json::array()) << "and the upgrades with it";
    EXPECT_TRUE(sim.state["level"]["isLevelStart"]);

    bool started = false;
    // Matches just the start of the text, because an analytics entry can carry parameter lines
    // after its name.
    for (const json& e : OfKind(sim.events, "log"))
        started = started || e["text"].get<std::string>().starts_with("eventname: level_start");
    EXPECT_TRUE(started);

    double pressedAt = 0;
    for (const json& e : OfKind(sim.events, "input"))
        if (e["step"].contains("press")) pressedAt = e["t"];
    // Sounds stand in for the stairs here: each stair-placed sound counts as one stair, and its
    // time is held against the moment of the press. At least four are needed, so a single stray
    // sound is not enough.
    int placed = 0;
    for (const json& e : OfKind(sim.events, "sound"))
        if (e["index"] == int(game::SoundEffect::stairPlaced)) {
            EXPECT_GE(e["t"].get<double>(), pressedAt) << "stairs are placed only while the finger is down";
            ++placed;
        }
    EXPECT_GT(placed, 3);

    // Both pointers refer into sim.state and stay valid as long as it does. The assertion keeps a
    // missing object from being dereferenced below.
    const json* anchor = app_test::FindObject(sim.state, "Level_31/Anchor");
    const json* runner = app_test::FindObject(sim.state, "Level_31/Anchor/Runner");
    ASSERT_TRUE(anchor && runner);
    EXPECT_GT(anchor->at("position")[2].get<double>(), 5) << "the anchor carries the runner along the track";
    EXPECT_GT(runner->at("position")[1].get<double>(), 1.5) << "the held finger made the runner climb";
}

}  // namespace
