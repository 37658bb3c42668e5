/*
 * Runs the stackrise binary as a separate process and judges it by exit code, terminal output and
 * the files it writes. Most tests build a flag list, run it through Stackrise in a temporary
 * folder, then parse the state file or the event log. They cover the sim command's scenes, stored
 * settings, errors, quiet output, recording and replay, and the limits of long runs and large
 * numbers; one also covers the levels command. Runs that share a data folder share its store, so
 * the order of such runs matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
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
    // The text must match in full, not in part. The defaults let events without a kind or a text
    // be passed over instead of throwing.
    return std::any_of(events.begin(), events.end(), [&](const json& e) {
        return e.value("kind", "") == "log" && e.value("text", "") == text;
    });
}

// Started from another folder, with no STACKRISE_ASSETS, the binary still finds the project's assets
// (wherever its build folder lies).
TEST(SimCommand, FindsItsAssetsFromAnyFolder) {
    app_test::ScopedEnvironment assets("STACKRISE_ASSETS");
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--bot", "--levels", "1", "--data-dir", (folder / "data").string()},
                         "cd " + app_test::Quote(folder.Path().string()) + " &&");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The level line shows that the map was really found and played, which the exit code alone
    // would not prove.
    EXPECT_NE(run.output.find("I level 1: position 1, map 31, won"), std::string::npos) << run.output;
}

TEST(SimCommand, RunsTheDemoSceneAndWritesStateAndEvents) {
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--scene", "demo", "--frames", "180", "--data-dir",
                                  (folder / "data").string(), "--state", (folder / "state.json").string(),
                                  "--events", (folder / "events.jsonl").string(), "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "") << "quiet prints nothing on success";

    json state = json::parse(ReadText(folder / "state.json"));
    EXPECT_EQ(state["scene"], "demo");
    EXPECT_EQ(state["frame"], 180);
    // 180 frames come to 3.0 s, so the run advances by 1/60 s per frame when no --fps is given.
    EXPECT_NEAR(state["t"].get<double>(), 3.0, 1e-9);
    EXPECT_EQ(state["store"]["demoPickups"], 3) << "three pickups lie on the runner's way, one beside it";
    // FindObject gives a null pointer for a path that is not in the state. The pickup beside the
    // track must still be found, which shows that the missing one was collected and not that the
    // whole group is absent.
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
    // At 4 units per second the runner has covered 2.00 units after 0.5 s, so the position in the
    // text also proves when the call ran.
    EXPECT_TRUE(HasLog(events, "demo: runner under way at x=2.00")) << "the delayed call lands at 0.5 s";
    EXPECT_TRUE(HasLog(events, "demo: picked up Coin3 (3 so far)"));
    EXPECT_TRUE(HasLog(events, "demo: Beacon beat 2")) << "the routine resumes every second";
    for (const json& e : events) {
        ASSERT_TRUE(e.contains("frame") && e.contains("t") && e.contains("kind")) << e.dump();
        if (e.value("text", "") == "demo: Beacon beat 1") {
            // The beat is due at 1.0 s but can land on a neighbouring frame, so one frame of 1/60
            // s is allowed, plus a little for rounding.
            EXPECT_NEAR(e["t"].get<double>(), 1.0, 1.0 / 60 + 1e-9);
        }
    }
}

TEST(SimCommand, StoredSettingsAndBoundsApplyBeforeAndDuringTheRun) {
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--scene", "sample", "--max-seconds", "1", "--fps", "30",
                                  "--data-dir", (folder / "data").string(), "--set-int", "keyCoin=250",
                                  "--set-float", "keyX2Duration=6.5", "--set-string", "keyLastDate=2026123",
                                  "--state", (folder / "state.json").string(), "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    json state = json::parse(ReadText(folder / "state.json"));
    // The bound is given in seconds: 1 s at 30 frames a second ends the run at frame 30.
    EXPECT_EQ(state["frame"], 30);
    EXPECT_EQ(state["store"]["keyCoin"], 250);
    // Compared as a float, because the value is set through --set-float and the JSON number is
    // read back at that precision.
    EXPECT_FLOAT_EQ(state["store"]["keyX2Duration"].get<float>(), 6.5f);
    // The value is all digits but was set as a string, so it must come back as a string and not as
    // a number.
    EXPECT_EQ(state["store"]["keyLastDate"], "2026123");

    // The store outlives the run: a second run in the same folder sees the values.
    auto again = Stackrise(
        folder, {"sim", "--scene", "sample", "--frames", "1", "--data-dir", (folder / "data").string(),
                 "--state", (folder / "state.json").string(), "--quiet"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // This run sets no coins itself, so 250 can only have come from the store left by the first
    // run.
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
        {{"--set-int", "keyCoin=lots"},
         "sim: --set-int keyCoin=lots: expected KEY=VALUE with a whole number value"},
        {{"--set-float", "=2"}, "sim: --set-float =2: expected KEY=VALUE with a decimal value"},
        {{"--set-float", "keyX2Duration=nan"},
         "sim: --set-float keyX2Duration=nan: expected KEY=VALUE with a decimal value"},
        {{"--set-float", "keyX2Duration=-inf"},
         "sim: --set-float keyX2Duration=-inf: expected KEY=VALUE with a decimal value"},
        {{"--fps", "0"}, "sim: --fps must be above 0"},
    };
    for (const Case& c : cases) {
        // The common flags keep a run short and quiet, and the case's own flags follow them.
        // "--fps 0", for instance, is added to a command that is otherwise valid, so the error can
        // be blamed on the case.
        std::vector<std::string> args = {"sim", "--scene",    "sample", "--frames",
                                         "2",   "--data-dir", data,     "--quiet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = Stackrise(folder, args);
        // These errors exit with 1, while values refused as usage errors in the next test exit
        // with 2. Scripts can tell the two apart, so the codes should not be merged.
        EXPECT_EQ(run.exitCode, 1) << c.line;
        EXPECT_NE(run.output.find(c.line), std::string::npos)
            << "wanted: " << c.line << "\ngot: " << run.output;
    }
}

// Values that would never end a run, or mean "not given", are refused before anything is opened: no
// store lands in the user's data folder, nor in the one named.
TEST(SimCommand, RefusesValuesOutsideTheirRangeAsUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--max-seconds", "nan"}, "--max-seconds: nan is not a finite number"},
        {{"--max-seconds", "inf"}, "--max-seconds: inf is not a finite number"},
        {{"--max-seconds", ""}, "--max-seconds: the value is empty"},
        {{"--fps", "nan"}, "--fps: nan is not a finite number"},
        {{"--fps", "inf"}, "--fps: inf is not a finite number"},
        {{"--fps", "1e300"}, "--fps: 1e300 is above 1000"},
        {{"--levels", ""}, "--levels: the value is empty"},
        {{"--frames", ""}, "--frames: the value is empty"},
        {{"--data-dir", ""}, "--data-dir: the name is empty"},
        {{"--date", ""}, "--date: the value is empty"},
        {{"--date", "0000-01-01"},
         "--date: 0000-01-01 is not a calendar day as YYYY-MM-DD from 1970 to 9999"},
        {{"--date", "1969-12-31"},
         "--date: 1969-12-31 is not a calendar day as YYYY-MM-DD from 1970 to 9999"},
        {{"--date", "2026-02-30"},
         "--date: 2026-02-30 is not a calendar day as YYYY-MM-DD from 1970 to 9999"},
    };
    TempFolder folder;
    // The test names this folder but never creates it. If it exists after a run, the command
    // opened or wrote something there before refusing its flags.
    const std::filesystem::path home = folder / "home";
    app_test::ScopedEnvironment userData("XDG_DATA_HOME", home.string());
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sim", "--scene", "sample"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = Stackrise(folder, args);
        EXPECT_EQ(run.exitCode, 2) << c.line;
        // The whole output is compared, so a second line or any text before the refusal fails the
        // case.
        EXPECT_EQ(run.output, "stackrise: " + c.line + "; see stackrise sim --help\n");
        EXPECT_FALSE(std::filesystem::exists(home)) << c.line;
    }
}

// Every line of the terminal starts with its level: "I ", "W " or "E ".
bool EveryLineHasALevel(const std::string& output, const std::string& levels = "IWE") {
    // An empty output passes, as it has no lines. A blank line between others fails, because it is
    // shorter than the two characters of a level. Passing "E" as the levels narrows the check to
    // error lines.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.size() < 2 || levels.find(line[0]) == std::string::npos || line[1] != ' ') return false;
    return true;
}

// --quiet leaves out everything but the error lines, and keeps each of them: a store that is not a
// database, a level position with no map, a tap on nothing.
TEST(SimCommand, QuietPrintsEveryErrorLineAndNothingElse) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    TempFolder folder;
    const std::filesystem::path brokenStore = folder / "broken";
    std::filesystem::create_directories(brokenStore);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before any process is started on it.
    std::ofstream(brokenStore / "store.db") << "not a database";
    const std::string tapOnNothing = (folder / "tap.json").string();
    std::ofstream(tapOnNothing) << R"({"steps": [{"frame": 5, "tap": "No/Such/Button"}]})";
    const std::string data = (folder / "data").string();
    const std::vector<Case> cases = {
        {{"--data-dir", brokenStore.string()},
         "E store " + (brokenStore / "store.db").string() + ": file is not a database (SQLite code 26)"},
        {{"--data-dir", data, "--set-int", "keyLevel=99"},
         "E LevelManager: level position 99 cannot be loaded; playing position 6\n"},
        {{"--data-dir", data, "--input", tapOnNothing},
         "E tap No/Such/Button: no active object of that name\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sim", "--scene", "game", "--frames", "30", "--quiet"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto printed = Stackrise(folder, args);
        EXPECT_NE(printed.output.find(c.line), std::string::npos)
            << "wanted: " << c.line << "\ngot: " << printed.output;
        // The search above proves that the wanted line is present; this proves that no "I" or "W"
        // line came with it.
        EXPECT_TRUE(EveryLineHasALevel(printed.output, "E")) << printed.output;
    }
}

// An analytics event with its parameters is one line of the terminal behind its level; the event log
// keeps the entry's text as it was written.
TEST(SimCommand, PrintsEachLogEntryAsOneLineWhileTheEventLogKeepsItsText) {
    TempFolder folder;
    auto run =
        Stackrise(folder, {"sim", "--scene", "game", "--frames", "60", "--data-dir",
                           (folder / "data").string(), "--events", (folder / "events.jsonl").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The added line break lets the search demand a line start even when the entry is the first
    // line of the output.
    EXPECT_NE(("\n" + run.output).find("\nI eventname: level_load | level_name: 1 | map_name: 31\n"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(EveryLineHasALevel(run.output)) << run.output;
    // The same entry has line breaks between its parameters here, where the terminal shows " | ".
    // Joining the lines belongs to printing and must not change the logged text.
    EXPECT_TRUE(
        HasLog(ReadEvents(folder / "events.jsonl"), "eventname: level_load\nlevel_name: 1\nmap_name: 31"));
}

// A run bounded only by a count of levels whose levels never end (the game waits at the start for a
// tap that never comes; a scenario lets go before the level ends and leaves the lose screen open)
// stops after an hour of simulated time and says why.
TEST(SimCommand, ALevelsRunThatNeverEndsStopsAfterAnHourOfSimulatedTime) {
    TempFolder folder;
    std::ofstream(folder / "let_go.json") << R"({"steps": [
        {"waitFor": "@DisableHighlight", "delay": 0.5, "tap": "@DisableHighlight"},
        {"t": 3, "press": true}, {"t": 3.5, "release": true}]})";
    // The first run adds no flags and is never tapped. The second gives the consent and plays the
    // scenario, so it gets past the start and then stalls in another place.
    const std::vector<std::vector<std::string>> runs = {
        {},
        {"--scene", "game", "--set-int", "keyAcceptedGDPR=1", "--input", (folder / "let_go.json").string()},
    };
    const std::string data = (folder / "data").string(), state = (folder / "state.json").string();
    for (const auto& extra : runs) {
        std::vector<std::string> args = {"sim", "--levels", "1",   "--data-dir",
                                         data,  "--state",  state, "--quiet"};
        args.insert(args.end(), extra.begin(), extra.end());
        // Both runs use the same data folder, so it is emptied before each; otherwise the second
        // would start from what the first had stored.
        std::filesystem::remove_all(data);
        auto run = Stackrise(folder, args);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(run.output, "E sim: stopped after 3600 s of simulated time with 0 of 1 levels played\n");
        // 3600 s times 60 frames is 216000. The state file is written even though the run ends
        // with exit code 1.
        EXPECT_EQ(json::parse(ReadText(state))["frame"], 216000) << "an hour at 60 frames a second";
    }
}

// --record keeps every value of the store the run started from, and --replay starts from exactly
// those: in a temporary folder of its own, removed afterwards, or in an empty --data-dir; a
// --data-dir that holds values is refused and keeps them.
TEST(SimCommand, AReplayStartsFromTheStoreTheRecordedRunStartedFrom) {
    TempFolder folder;
    const std::string data = (folder / "data").string();
    const std::string record = (folder / "run.json").string();
    std::filesystem::create_directories(folder / "tmp");
    // The replay's temporary folder goes under TMPDIR; no run may touch the user's own data folder.
    const std::string environment = "TMPDIR=" + app_test::Quote((folder / "tmp").string()) +
                                    " XDG_DATA_HOME=" + app_test::Quote((folder / "xdg").string());
    // This run moves the store on before anything is recorded. Recording from an empty store would
    // not show whether a replay restores the values or simply starts afresh.
    auto progress = Stackrise(folder, {"sim", "--bot", "--levels", "1", "--data-dir", data, "--quiet"});
    ASSERT_EQ(progress.exitCode, 0) << progress.output;
    auto recorded = Stackrise(folder, {"sim", "--bot", "--levels", "1", "--data-dir", data, "--record",
                                       record, "--state", (folder / "recorded.json").string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    json recordedState = json::parse(ReadText(folder / "recorded.json"));
    EXPECT_EQ(recordedState["store"]["keyLevel"], 3)
        << "the second level played from the first one's progress";
    // The recorded run began at 2 and ended at 3. A record taken at the end would hold 3 and make
    // the replay play a different level.
    EXPECT_EQ(json::parse(ReadText(record))["store"]["keyLevel"], 2)
        << "the record holds the store at the start";

    auto replayed = Stackrise(
        folder, {"sim", "--replay", record, "--state", (folder / "replayed.json").string()}, environment);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    // The full states are compared, store included, so any difference in play that reaches the
    // state fails here.
    EXPECT_EQ(json::parse(ReadText(folder / "replayed.json")), recordedState);
    // Cuts the output from the state hash to its end. Neither run is quiet, since the hash has to
    // be printed; if it is missing, substr throws and the test fails.
    auto hash = [](const std::string& output) { return output.substr(output.find("state hash")); };
    EXPECT_EQ(hash(replayed.output), hash(recorded.output));
    // The folder was created before the replay, so being empty means that whatever the replay put
    // there has been cleared away.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp")) << "the replay's folder is removed";
    EXPECT_FALSE(std::filesystem::exists(folder / "xdg"));

    // By now the folder holds the progress of two runs, which must not be mixed with the values of
    // the record or replaced by them.
    auto refused = Stackrise(folder, {"sim", "--replay", record, "--data-dir", data, "--quiet"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output,
              "E sim: --data-dir " + data +
                  " already holds saved values; a replay starts from the values of its record\n");
    // One frame of the sample scene serves to read the store back. It must equal the store at the
    // end of the recorded run, so the refusal changed nothing.
    auto kept = Stackrise(folder, {"sim", "--scene", "sample", "--frames", "1", "--data-dir", data, "--state",
                                   (folder / "kept.json").string(), "--quiet"});
    ASSERT_EQ(kept.exitCode, 0) << kept.output;
    EXPECT_EQ(json::parse(ReadText(folder / "kept.json"))["store"], recordedState["store"]);
}

TEST(SimCommand, HelpExplainsEveryFlag) {
    TempFolder folder;
    auto run = Stackrise(folder, {"sim", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--scene",      "--frames", "--max-seconds", "--levels",  "--fps",
                             "--seed",       "--date",   "--reward-code", "--bot",     "--input",
                             "--record",     "--replay", "--data-dir",    "--set-int", "--set-float",
                             "--set-string", "--state",  "--events",      "--quiet",   "--report-commits"})
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
}

}  // namespace

namespace {

// A scenario file with a number that no double holds is a scenario that cannot be read: the run ends
// before it starts, with one line naming the file and the fault.
TEST(SimCommand, AScenarioWithANumberBeyondADoubleEndsTheRunWithOneLine) {
    TempFolder folder;
    const std::string steps = (folder / "steps.json").string();
    // The largest double is about 1.8e308, so 1e400 is well-formed JSON that still cannot be
    // converted.
    std::ofstream(steps) << R"({"steps": [{"t": 1e400, "stop": true}]})";
    auto run = Stackrise(
        folder, {"sim", "--input", steps, "--date", "2027-01-01", "--data-dir", (folder / "data").string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("sim: scenario " + steps + ": "), std::string::npos) << run.output;
    // This wording comes from the JSON library's own message, which the command passes on after
    // the file name.
    EXPECT_NE(run.output.find("number overflow"), std::string::npos) << run.output;
}

TEST(LevelsCommand, RefusesMapNamesOutsideTheLevelFolderAndConflictingFlagsAreRefused) {
    TempFolder folder;
    // The name would climb out of the level folder, so it must be turned down as a name, before it
    // is used as a path.
    auto refused = Stackrise(folder, {"levels", "rebuild", "../x"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("map name \"../x\" is refused"), std::string::npos) << refused.output;
    // No steps.json is created here. The message has to be about the two flags, which shows that
    // the conflict is found before the file is looked for.
    auto both = Stackrise(folder, {"sim", "--bot", "--input", "steps.json"});
    EXPECT_NE(both.exitCode, 0);
    EXPECT_NE(both.output.find("--bot excludes --input"), std::string::npos) << both.output;
}

}  // namespace

namespace {

// A win at the top of the int range keeps the shown level and the balance there instead of wrapping
// them round to negative numbers.
TEST(SimCommand, AWinAtTheTopOfTheIntRangeSaturates) {
    TempFolder folder;
    // The coins and the shown level both start at 2147483647, so adding even 1 for the win would
    // overflow an int.
    const std::string top = std::to_string(std::numeric_limits<int>::max());
    auto run = Stackrise(
        folder, {"sim", "--bot", "--levels", "1", "--set-int", "keyAcceptedGDPR=1", "--set-int",
                 "keyCoin=" + top, "--set-int", "keyLevelText=" + top, "--data-dir",
                 (folder / "data").string(), "--state", (folder / "state.json").string(), "--quiet"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    json store = json::parse(ReadText(folder / "state.json"))["store"];
    EXPECT_EQ(store["keyLevelText"], std::numeric_limits<int>::max());
    // Read as a long long so that the check does not narrow the stored number itself. A balance
    // that had wrapped round would be negative and fail.
    EXPECT_GT(store["keyCoin"].get<long long>(), 0);
}

}  // namespace
