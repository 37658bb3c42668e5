#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScenarioPlay.h"

using app_test::Played;
using app_test::PlayScenario;
using nlohmann::json;
using store_test::TempFolder;

namespace {

// The frames at which the run started ("level_start" sent).
std::vector<std::uint64_t> StartFrames(const Played& played) {
    std::vector<std::uint64_t> frames;
    for (const json& e : played.OfKind("log"))
        if (e["text"].get<std::string>().starts_with("eventname: level_start")) frames.push_back(e["frame"]);
    return frames;
}

// The frames of the scenario's steps that hold `action`, in order.
std::vector<std::uint64_t> StepFrames(const Played& played, const char* action) {
    std::vector<std::uint64_t> frames;
    for (const json& e : played.OfKind("input"))
        if (e["step"].contains(action)) frames.push_back(e["frame"]);
    return frames;
}

bool HintShows(const Played& played) {
    for (const json& o : played.state["objects"])
        if (o["path"] == "HUD/TapToStart") return true;
    return false;
}

// The first press of the space bar under the consent popup is the popup's, as a tap there would be;
// once the popup is closed, the next one starts the run.
TEST(StartScenario, TheSpaceBarStartsTheRunWhereNothingCoversTheHint) {
    TempFolder folder;
    Played played = PlayScenario(folder, "start_by_space.json");
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
    std::vector<std::uint64_t> keys = StepFrames(played, "key");
    ASSERT_EQ(keys.size(), 2u);
    std::vector<std::uint64_t> starts = StartFrames(played);
    ASSERT_EQ(starts.size(), 1u) << "the run starts once";
    EXPECT_EQ(starts[0], keys[1] + 1) << "on the frame that samples the second press";
    EXPECT_TRUE(played.state["level"]["isLevelStart"]);
    EXPECT_FALSE(HintShows(played));
}

// A tap on the play area starts the run; taps on the start screen's buttons do what the buttons do and
// leave the run waiting. Shown level 3: the first two have no upgrades.
TEST(StartScenario, ATapOnThePlayAreaStartsTheRunAndTheStartScreensButtonsDoNot) {
    TempFolder folder;
    Played played = PlayScenario(folder, "start_by_tap.json",
                                 {"--set-int", "keyCoin=300", "--set-int", "keyLevelText=3"});
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    EXPECT_EQ(played.LogTexts("error"), std::vector<std::string>());
    std::vector<std::uint64_t> clicks = StepFrames(played, "click");
    ASSERT_EQ(clicks.size(), 5u) << "consent, OK, sound, upgrade, play area";
    std::vector<std::uint64_t> starts = StartFrames(played);
    ASSERT_EQ(starts.size(), 1u) << "the run starts once";
    EXPECT_GT(starts[0], clicks[4]) << "at the tap on the play area, not before";
    const json& store = played.state["store"];
    EXPECT_EQ(store["keySound"], 0) << "the sound button switched the sound off";
    EXPECT_EQ(store["keyCoin"], 0) << "the upgrade button spent the coins";
    EXPECT_NEAR(store["keyMagnetDuration"].get<double>(), 5.2, 1e-6);
    EXPECT_TRUE(played.state["level"]["isLevelStart"]);
    EXPECT_FALSE(HintShows(played));
}

}  // namespace
