/*
 * Tests scenarios from the parser to the finished run. The first two tests call ParseScenario
 * directly, one for accepted steps and one for the wording of refusals. The others write scenario
 * or record files into a temporary folder, run the simulator on the demo scene and judge it by its
 * exit code, printed lines, event log and final state. Messages and frame numbers are compared
 * literally, so a change in wording or step timing shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "StackriseProcess.h"
#include "app/Scenario.h"

using app::ParseScenario;
using app::ScenarioStep;
using nlohmann::json;

namespace {

TEST(Scenario, ReadsEveryKindOfStep) {
    std::string problem;
    // Each step pairs one trigger (a time, a frame or a wait) with one action. The steps share a
    // single text field for tap, click and native, so the checks below read that field whichever
    // of these actions the step holds.
    auto steps = ParseScenario(R"({"steps": [
        {"t": 0.5, "press": true}, {"frame": 40, "release": true}, {"waitFor": "@OnReplay", "delay": 0.2, "tap": "@OnReplay"},
        {"t": 1, "tap": "Canvas/Win/Next"}, {"t": 1, "key": 27}, {"t": 2, "native": "{\"type\":7}"},
        {"t": 2, "scene": "game"}, {"t": 3, "bot": false}, {"t": 4, "stop": true}, {"t": 5, "click": "@OnReplay"}]})",
                               problem);
    // Asserted rather than expected, because the lines below dereference the result and index into
    // it.
    ASSERT_TRUE(steps) << problem;
    ASSERT_EQ(steps->size(), 10u);
    using A = ScenarioStep::Action;
    using W = ScenarioStep::When;
    EXPECT_EQ((*steps)[0].when, W::Time);
    EXPECT_EQ((*steps)[0].action, A::Press);
    EXPECT_EQ((*steps)[1].when, W::Frame);
    EXPECT_EQ((*steps)[1].frame, 40u);
    EXPECT_EQ((*steps)[2].when, W::WaitFor);
    EXPECT_EQ((*steps)[2].waitFor, "@OnReplay");
    EXPECT_DOUBLE_EQ((*steps)[2].delay, 0.2);
    EXPECT_EQ((*steps)[3].text, "Canvas/Win/Next");
    EXPECT_EQ((*steps)[4].key, 27);
    // The native payload is itself JSON inside a JSON string; one level of escaping is gone after
    // parsing, and the rest is kept as plain text.
    EXPECT_EQ((*steps)[5].text, "{\"type\":7}");
    EXPECT_EQ((*steps)[6].action, A::Scene);
    EXPECT_EQ((*steps)[7].action, A::Bot);
    EXPECT_FALSE((*steps)[7].bot);
    EXPECT_EQ((*steps)[9].action, A::Click);
    EXPECT_EQ((*steps)[9].text, "@OnReplay");
    EXPECT_EQ((*steps)[8].action, A::Stop);
    // The step keeps the JSON it was read from, which lets the event log show a step as it was
    // written. The comparison is between parsed values, so spacing does not matter.
    EXPECT_EQ((*steps)[3].source, json::parse(R"({"t": 1, "tap": "Canvas/Win/Next"})"));
}

TEST(Scenario, MalformedDocumentsSayWhatAndWhere) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Steps are counted from 1 in the messages, so a bad second step is reported as step 2. The
    // large key codes guard against silent narrowing to a 32-bit int: 4294967328 is 2^32 + 32 and
    // would turn into 32, 18446744073709551615 is 2^64 - 1 and would turn into -1, and -2147483649
    // lies one below the smallest int.
    const Case cases[] = {
        {R"({"steps": [)", "parse error"},
        {R"({"steps": [{"t": 1e400, "stop": true}]})", "number overflow"},
        {R"([])", "expected an object with a \"steps\" list"},
        {R"({"steps": [{"press": true}]})", "step 1: needs exactly one of \"t\", \"frame\" or \"waitFor\""},
        {R"({"steps": [{"t": 1, "frame": 2, "press": true}]})", "step 1: needs exactly one of"},
        {R"({"steps": [{"t": 1, "press": true}, {"t": -1, "press": true}]})", "step 2: \"t\" must be"},
        {R"({"steps": [{"frame": 1.5, "stop": true}]})", "step 1: \"frame\" must be a whole number"},
        {R"({"steps": [{"t": 1}]})", "step 1: needs exactly one of \"press\""},
        {R"({"steps": [{"t": 1, "press": true, "tap": "A"}]})", "step 1: needs exactly one of \"press\""},
        {R"({"steps": [{"t": 1, "press": false}]})", "step 1: \"press\" must be true"},
        {R"({"steps": [{"t": 1, "tap": ""}]})", "step 1: \"tap\" must name"},
        {R"({"steps": [{"t": 1, "click": 3}]})", "step 1: \"click\" must name"},
        {R"({"steps": [{"t": 1, "key": "esc"}]})", "step 1: \"key\" must be a key code"},
        {R"({"steps": [{"t": 1, "key": 18446744073709551615}]})", "step 1: \"key\" must be a key code"},
        {R"({"steps": [{"t": 1, "key": 18446744073709551617}]})", "step 1: \"key\" must be a key code"},
        {R"({"steps": [{"t": 1, "key": 4294967328}]})", "step 1: \"key\" must be a key code"},
        {R"({"steps": [{"t": 1, "key": -2147483649}]})", "step 1: \"key\" must be a key code"},
        {R"({"steps": [{"t": 1, "delay": 1, "stop": true}]})",
         "step 1: \"delay\" belongs to a \"waitFor\" step"},
        {R"({"steps": [3]})", "step 1: must be an object"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(ParseScenario(c.text, problem)) << c.text;
        // A substring search, so the table can hold just the telling part of a message and need
        // not repeat the parser's full text.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << "\ngot: " << problem;
    }
}

TEST(Scenario, StepsDriveTheRunAndAreLogged) {
    store_test::TempFolder folder;
    // At 60 frames a second the steps land on frames 30, 60, 75, 90, 91, 92 and 120. The taps at
    // 75 and 90 both reach the counter, one by object path and one by handler name, which gives
    // the two stored taps. Those at 91 and 92 fail on purpose, and the step at t = 3 lies behind
    // the stop.
    std::ofstream(folder / "steps.json") << R"({"steps": [
        {"t": 0.5, "press": true},
        {"t": 1.0, "release": true},
        {"waitFor": "Panel/Counter", "delay": 0.25, "tap": "Panel/Counter"},
        {"frame": 90, "tap": "@OnCounterTapped"},
        {"frame": 91, "tap": "Nowhere"},
        {"frame": 92, "tap": "@OnLockedTapped"},
        {"t": 2, "stop": true},
        {"t": 3, "tap": "Panel/Counter"}]})";
    auto run = app_test::Stackrise(
        folder, {"sim", "--scene", "demo", "--frames", "600", "--input", (folder / "steps.json").string(),
                 "--data-dir", (folder / "data").string(), "--state", (folder / "state.json").string(),
                 "--events", (folder / "events.jsonl").string(), "--quiet"});
    EXPECT_EQ(run.exitCode, 1) << "the two taps on nothing fail the run\n" << run.output;
    json state = json::parse(app_test::ReadText(folder / "state.json"));
    // Far below the 600 frames allowed on the command line, so it was the stop step and not the
    // frame limit that ended the run.
    EXPECT_EQ(state["frame"], 120) << "the stop step ends the run at t = 2";
    EXPECT_EQ(state["store"]["demoTaps"], 2) << "the step after the stop never runs";
    for (const json& object : state["objects"]) {
        if (object["path"] != "Runner") continue;
        EXPECT_NEAR(object["position"][1].get<double>(), 1.5, 0.05) << "held for 0.5 s";
    }

    auto events = app_test::ReadEvents(folder / "events.jsonl");
    std::vector<std::pair<std::uint64_t, json>> inputs;
    bool tapError = false, handlerError = false;
    for (const json& e : events) {
        // The defaults passed to value() let entries without a kind or text go by without an
        // exception. The step's own JSON is kept beside its frame.
        if (e.value("kind", "") == "input") inputs.emplace_back(e["frame"].get<std::uint64_t>(), e["step"]);
        if (e.value("kind", "") == "log" &&
            e.value("text", "") == "tap Nowhere: no active object of that name")
            tapError = true;
        if (e.value("kind", "") == "log" &&
            e.value("text", "") == "tap @OnLockedTapped: no active, interactable button runs that handler")
            handlerError = true;
    }
    // Seven of the eight steps are logged: the failed taps and the stop count, the step behind the
    // stop does not. This must hold before the indexing below.
    ASSERT_EQ(inputs.size(), 7u);
    EXPECT_EQ(inputs[0].first, 30u) << "applied once 30 frames have run";
    // Frame 60 plus 0.25 s * 60 = 15 frames gives 75. The counter is there from the start, so a
    // wait that began with the run would have fired much earlier.
    EXPECT_EQ(inputs[2].first, 75u) << "the wait starts after the release at frame 60, plus 0.25 s";
    EXPECT_EQ(inputs[3].first, 90u);
    EXPECT_TRUE(tapError) << "a tap on nothing is an error line, not a crash";
    EXPECT_TRUE(handlerError) << "a button that is not interactable does not count";
}

}  // namespace

namespace {

// Each step that fails (a tap or click that reaches nothing or not its target, a wait for something
// that never came) fails the run with a line naming it; a scenario whose steps all do what they say
// ends well.
TEST(Scenario, EveryFailedStepFailsTheRunWithALineNamingIt) {
    struct Case {
        const char* steps;
        std::vector<std::string> lines;
    };
    // Expected lines are listed in step order, without the "sim: " prefix; an empty list means
    // that the run must succeed. The row with three lines shows that a failed step does not end
    // the run: steps 1, 3 and 4 are each reported, while step 2 succeeds in between and gets no
    // line.
    const Case cases[] = {
        {R"([{"t": 0.1, "tap": "Nowhere"}])",
         {"scenario step 1 (tap \"Nowhere\"): no active object of that name"}},
        {R"([{"t": 0.1, "tap": "Panel"}])", {"scenario step 1 (tap \"Panel\"): nothing there takes a tap"}},
        {R"([{"t": 0.1, "tap": "Panel/Counter"}, {"t": 0.2, "tap": "@OnLockedTapped"}])",
         {"scenario step 2 (tap \"@OnLockedTapped\"): no active, interactable button runs that handler"}},
        {R"([{"t": 0.1, "click": "Nowhere"}])",
         {"scenario step 1 (click \"Nowhere\"): no active object of that name"}},
        {R"([{"t": 0.1, "click": "Panel/Counter"}])",
         {"scenario step 1 (click \"Panel/Counter\"): it is not on a canvas"}},
        {R"([{"t": 0.1, "tap": "Panel/Counter"}, {"waitFor": "Nowhere", "tap": "Panel/Counter"}, {"t": 1, "stop": true}])",
         {"scenario step 2 (waitFor \"Nowhere\"): never matched before the run ended"}},
        {R"([{"t": 0.1, "tap": "Nowhere"}, {"t": 0.2, "tap": "Panel/Counter"}, {"t": 0.3, "click": "Panel"},
            {"waitFor": "Gone", "stop": true}])",
         {"scenario step 1 (tap \"Nowhere\"): no active object of that name",
          "scenario step 3 (click \"Panel\"): it is not on a canvas",
          "scenario step 4 (waitFor \"Gone\"): never matched before the run ended"}},
        {R"([{"t": 0.1, "tap": "Panel/Counter"}, {"waitFor": "Panel/Counter", "delay": 0.2, "tap": "@OnCounterTapped"}])",
         {}},
        // Nothing after a stop runs, so nothing there fails.
        {R"([{"t": 0.5, "stop": true}, {"waitFor": "Gone", "tap": "Nowhere"}])", {}},
    };
    // One folder serves the whole table, so the stored data carries over from case to case; the
    // steps file is rewritten for each.
    store_test::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Wraps the bare list of a case into a full document. The unnamed stream is destroyed at
        // the end of the statement, which flushes and closes the file before the simulator opens
        // it.
        std::ofstream(folder / "steps.json", std::ios::trunc) << R"({"steps": )" << c.steps << "}";
        auto run = app_test::Stackrise(
            folder, {"sim", "--scene", "demo", "--frames", "120", "--input", (folder / "steps.json").string(),
                     "--data-dir", (folder / "data").string(), "--quiet"});
        EXPECT_EQ(run.exitCode, c.lines.empty() ? 0 : 1) << run.output;
        std::vector<std::string> lines;
        // Collects the text behind each "sim: " up to the end of its line. The prefix is 5
        // characters long: for "sim: ab" at offset 0 the newline is at 7, so the piece starts at 5
        // and is 7 - 0 - 5 = 2 characters long.
        for (std::size_t at = run.output.find("sim: "); at != std::string::npos;
             at = run.output.find("sim: ", at + 1))
            lines.push_back(run.output.substr(at + 5, run.output.find('\n', at) - at - 5));
        // Whole lists are compared, so a surplus line, a missing one or a wrong order fails the
        // case too.
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(Scenario, AReplayEndsInTheSameStateAsTheRecordedRun) {
    store_test::TempFolder folder;
    std::ofstream(folder / "steps.json") << R"({"steps": [
        {"t": 0.3, "press": true}, {"waitFor": "Panel/Counter", "delay": 0.4, "tap": "Panel/Counter"},
        {"t": 0.9, "release": true}]})";
    // The store starts with demoTaps at 5 and the scenario taps the counter once, hence the 6
    // expected below. The frame rate of 50 is set explicitly, so the record has to carry it.
    auto recorded = app_test::Stackrise(
        folder, {"sim", "--scene", "demo", "--max-seconds", "2", "--fps", "50", "--set-int", "demoTaps=5",
                 "--input", (folder / "steps.json").string(), "--record", (folder / "run.json").string(),
                 "--data-dir", (folder / "first").string(), "--state", (folder / "first.json").string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    // Scene, frame rate, length, stored values and input are not given again, so they have to come
    // from the record. A data folder of its own keeps the first run's saved values from leaking
    // into the replay.
    auto replayed = app_test::Stackrise(
        folder, {"sim", "--replay", (folder / "run.json").string(), "--data-dir",
                 (folder / "second").string(), "--state", (folder / "second.json").string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    json first = json::parse(app_test::ReadText(folder / "first.json"));
    EXPECT_EQ(first["store"]["demoTaps"], 6);
    EXPECT_EQ(first, json::parse(app_test::ReadText(folder / "second.json")));
    // Cuts the output from "state hash" to its end, dropping whatever was printed before. If the
    // text is absent, find returns npos and substr throws, so the test fails instead of comparing
    // two empty strings.
    auto hash = [](const std::string& output) { return output.substr(output.find("state hash")); };
    EXPECT_EQ(hash(recorded.output), hash(replayed.output));

    // A damaged record says what is wrong with it and runs nothing.
    json record = json::parse(app_test::ReadText(folder / "run.json"));
    EXPECT_EQ(record["store"], json({{"demoTaps", 5}})) << "the store the run started from";
    // Works on a copy, so each damaged record differs from the good one in a single key and a
    // refusal can be put down to that key.
    auto with = [&](const char* key, json value) {
        json changed = record;
        changed[key] = std::move(value);
        return changed;
    };
    // The first entry is a bare document rather than a changed copy: it has a version and a scene
    // but lacks the other settings. 4294967296 is 2^32, which would become 0 if it were cut to 32
    // bits, so it must be refused and not stored.
    const std::pair<json, std::string> badRecords[] = {
        {json{{"version", 2}, {"scene", "demo"}}, "a setting is missing or of the wrong type"},
        {with("version", 1), "not a run record of this version"},
        {with("store", nullptr), "the stored values are not an object of keys"},
        {with("store", {{"demoTaps", json::array()}}),
         "the stored value of demoTaps is not a whole number, a decimal or a text"},
        {with("store", {{"demoTaps", 4294967296}}),
         "the stored value of demoTaps is not a whole number, a decimal or a text"},
    };
    for (const auto& [bad, problem] : badRecords) {
        std::ofstream(folder / "bad.json", std::ios::trunc) << bad.dump();
        auto run =
            app_test::Stackrise(folder, {"sim", "--replay", (folder / "bad.json").string(), "--quiet"});
        EXPECT_EQ(run.exitCode, 1) << problem;
        EXPECT_NE(run.output.find(problem), std::string::npos) << run.output;
    }
}

}  // namespace
