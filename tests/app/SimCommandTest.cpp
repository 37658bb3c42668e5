#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StackriseProcess.h"

using app_test::FindObject;
using app_test::ReadEvents;
using app_test::ReadText;
using app_test::Stackrise;
using nlohmann::json;
using store_test::TempFolder;

namespace {

bool HasLog(const std::vector<json>& events, const std::string& text) {
    return std::any_of(events.begin(), events.end(),
                       [&](const json& e) { return e.value("kind", "") == "log" && e.value("text", "") == text; });
}

// Started from another folder, with no STACKRISE_ASSETS, the binary still finds the project's assets
// (wherever its build folder lies).
TEST(SimCommand, FindsItsAssetsFromAnyFolder) {
    app_test::Unset assets("STACKRISE_ASSETS");
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--bot", "--levels", "1", "--data-dir", (folder / "data").string()},
                         "cd " + app_test::Quote(folder.Path().string()) + " &&");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("I level 1: position 1, map 31, won"), std::string::npos) << run.output;
}

TEST(SimCommand, RunsTheDemoSceneAndWritesStateAndEvents) {
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--scene", "demo", "--frames", "180", "--data-dir", (folder / "data").string(),
                                  "--state", (folder / "state.json").string(), "--events",
                                  (folder / "events.jsonl").string(), "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "") << "quiet prints nothing on success";

    json state = json::parse(ReadText(folder / "state.json"));
    EXPECT_EQ(state["scene"], "demo");
    EXPECT_EQ(state["frame"], 180);
    EXPECT_NEAR(state["t"].get<double>(), 3.0, 1e-9);
    EXPECT_EQ(state["store"]["demoPickups"], 3) << "three pickups lie on the runner's way, one beside it";
    EXPECT_EQ(FindObject(state, "Pickups/Coin1"), nullptr) << "a collected pickup is destroyed";
    ASSERT_NE(FindObject(state, "Pickups/OffTrack"), nullptr);
    const json* runner = FindObject(state, "Runner");
    ASSERT_NE(runner, nullptr);
    // 150 physics steps of 0.02 s at 4 units/s from x = 0.
    EXPECT_NEAR((*runner)["position"][0].get<double>(), 12.0, 1e-3);

    auto events = ReadEvents(folder / "events.jsonl");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["kind"], "scene");
    EXPECT_EQ(events.front()["name"], "demo");
    EXPECT_EQ(events.front()["index"], -1) << "a scene loaded by name is not in the build list";
    EXPECT_TRUE(HasLog(events, "demo: runner under way at x=2.00")) << "the delayed call lands at 0.5 s";
    EXPECT_TRUE(HasLog(events, "demo: picked up Coin3 (3 so far)"));
    EXPECT_TRUE(HasLog(events, "demo: Beacon beat 2")) << "the routine resumes every second";
    for (const json& e : events) {
        ASSERT_TRUE(e.contains("frame") && e.contains("t") && e.contains("kind")) << e.dump();
        if (e.value("text", "") == "demo: Beacon beat 1") {
            EXPECT_NEAR(e["t"].get<double>(), 1.0, 1.0 / 60 + 1e-9);
        }
    }
}

TEST(SimCommand, StoredSettingsAndBoundsApplyBeforeAndDuringTheRun) {
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--scene", "sample", "--max-seconds", "1", "--fps", "30", "--data-dir",
                                  (folder / "data").string(), "--set-int", "keyCoin=250", "--set-float",
                                  "keyX2Duration=6.5", "--set-string", "keyLastDate=2026123", "--state",
                                  (folder / "state.json").string(), "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    json state = json::parse(ReadText(folder / "state.json"));
    EXPECT_EQ(state["frame"], 30);
    EXPECT_EQ(state["store"]["keyCoin"], 250);
    EXPECT_FLOAT_EQ(state["store"]["keyX2Duration"].get<float>(), 6.5f);
    EXPECT_EQ(state["store"]["keyLastDate"], "2026123");

    // The store outlives the run: a second run in the same folder sees the values.
    auto again = Stackrise(folder, {"sim", "--scene", "sample", "--frames", "1", "--data-dir",
                                    (folder / "data").string(), "--state", (folder / "state.json").string(),
                                    "--quiet"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(json::parse(ReadText(folder / "state.json"))["store"]["keyCoin"], 250);
}

TEST(SimCommand, ErrorsExitWithOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    TempFolder folder;
    const std::string data = (folder / "data").string();
    const std::vector<Case> cases = {
        {{"--scene", "nowhere"}, "sim: unknown scene nowhere"},
        {{"--scene", "../outside"}, "sim: unknown scene ../outside"},
        {{"--events", (folder / "missing" / "events.jsonl").string()}, "sim: cannot write the event file"},
        {{"--state", (folder / "missing" / "state.json").string()}, "sim: cannot write the state file"},
        {{"--set-int", "keyCoin=lots"}, "sim: --set-int keyCoin=lots: expected KEY=VALUE with a whole number value"},
        {{"--set-float", "=2"}, "sim: --set-float =2: expected KEY=VALUE with a decimal value"},
        {{"--fps", "0"}, "sim: --fps must be above 0"},
        {{"--date", "2026-02-30"}, "sim: --date 2026-02-30: expected a calendar day as YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sim", "--scene", "sample", "--frames", "2", "--data-dir", data, "--quiet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = Stackrise(folder, args);
        EXPECT_EQ(run.exitCode, 1) << c.line;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << "wanted: " << c.line << "\ngot: " << run.output;
    }
}

TEST(SimCommand, HelpExplainsEveryFlag) {
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--scene", "--frames", "--max-seconds", "--levels", "--fps", "--seed", "--date", "--reward-code", "--bot", "--input", "--record", "--replay", "--data-dir", "--set-int", "--set-float",
                             "--set-string", "--state", "--events", "--quiet"})
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
}

}  // namespace

namespace {

TEST(LevelsCommand, RefusesMapNamesOutsideTheLevelFolderAndConflictingFlagsAreRefused) {
    TempFolder folder;
    auto refused = Stackrise(folder, {"levels", "rebuild", "../x"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("map name \"../x\" is refused"), std::string::npos) << refused.output;
    auto both = Stackrise(folder, {"sim", "--bot", "--input", "steps.json"});
    EXPECT_NE(both.exitCode, 0);
    EXPECT_NE(both.output.find("--bot excludes --input"), std::string::npos) << both.output;
}

}  // namespace
