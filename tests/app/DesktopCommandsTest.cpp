#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "StackriseProcess.h"

using app_test::Stackrise;
using store_test::TempFolder;

namespace {

// Without a display `play` says so in one line, names the headless commands and starts nothing: the
// store is not opened, neither the one named nor the player's own.
TEST(PlayCommand, WithoutADisplaySaysSoInOneLineAndTouchesNoStore) {
    app_test::ScopedEnvironment display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    TempFolder folder;
    const std::filesystem::path userData = folder / "user";
    app_test::ScopedEnvironment xdg("XDG_DATA_HOME", userData.c_str());
    const std::string data = (folder / "data").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"play", "--data-dir", data}, {"play"}, {"play", "--bot", "--data-dir", data}, {}}) {
        auto run = Stackrise(folder, args);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(run.output,
                  "E play: no display to open a window on; `stackrise sim --bot` plays headless and "
                  "`stackrise shot` draws frames to PNG files\n");
        EXPECT_FALSE(std::filesystem::exists(data));
        EXPECT_FALSE(std::filesystem::exists(userData));
    }
}

// In a window (SDL's offscreen one, which Mesa draws into without a display) the game runs in real
// time until the terminal's SIGTERM or Ctrl+C closes it, and then ends as a closed window does.
TEST(PlayCommand, InAWindowTheGameRunsInRealTimeUntilAskedToStop) {
    app_test::ScopedEnvironment display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TempFolder folder;
    // Mesa's GL driver leaves allocations behind that sanitizer builds would report as the game's
    // (the window tests turn leak checks off for the same reason).
    auto run = Stackrise(folder, {"play", "--data-dir", (folder / "data").string()},
                         "env ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s TERM 4");
    unsetenv("SDL_VIDEODRIVER");
    if (run.output.find("no OpenGL") != std::string::npos) GTEST_SKIP() << "no GL here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("(video driver offscreen)"), std::string::npos) << run.output;
    std::smatch summary;
    const std::regex pattern(
        R"(I summary: 0 levels .*; (\d+) frames of \w+, ([\d.]+) s simulated in ([\d.]+) s)");
    ASSERT_TRUE(std::regex_search(run.output, summary, pattern)) << run.output;
    const int frames = std::stoi(summary[1]);
    const double simulated = std::stod(summary[2]), wall = std::stod(summary[3]);
    EXPECT_GT(frames, 10);
    EXPECT_GT(simulated, 0.5);
    EXPECT_LE(simulated, wall) << "game time follows the clock";
    EXPECT_LT(frames / simulated, 200) << "the loop waits for the next refresh instead of spinning";
}

// Screenshots on a machine without a display: Mesa draws into SDL's offscreen window.
TEST(ShotCommand, WithoutADisplayWritesTheImages) {
    app_test::ScopedEnvironment display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    TempFolder folder;
    auto run = Stackrise(folder,
                         {"shot", "--bot", "--at", "3,20", "--size", "180x320", "--data-dir",
                          (folder / "data").string(), "--out", (folder / "shots").string()},
                         "env ASAN_OPTIONS=detect_leaks=0");
    if (run.output.find("no OpenGL") != std::string::npos) GTEST_SKIP() << "no GL here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"shot-01-3.00s.png", "shot-02-20.00s.png"}) {
        std::string bytes = app_test::ReadText(folder / "shots" / name);
        EXPECT_GT(bytes.size(), 1000u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "\x89PNG") << name;
    }
}

// A designer starts at a given level and keeps the event log, as with sim. The scenario presses the
// back key, and for a scenario the channel confirms the exit by itself: `play` ends there.
TEST(PlayCommand, TakesTheSessionFlagsOfSim) {
    app_test::ScopedEnvironment display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    app_test::ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    TempFolder folder;
    const std::string back = (folder / "back.json").string();
    std::ofstream(back) << R"({"steps": [{"t": 1, "key": 27}]})";
    // A run the exit does not end is stopped at a minute and exits with timeout's 124.
    auto run = Stackrise(folder,
                         {"play", "--scene", "game", "--data-dir", (folder / "data").string(), "--set-int",
                          "keyLevel=4", "--set-int", "keyLevelText=4", "--date", "2026-05-01", "--input",
                          back, "--events", (folder / "events.jsonl").string()},
                         "env ASAN_OPTIONS=detect_leaks=0 timeout 60");
    if (run.output.find("no OpenGL") != std::string::npos) GTEST_SKIP() << "no GL here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("I eventname: level_load | level_name: 4 | map_name: 34\n"), std::string::npos)
        << run.output;
    auto events = app_test::ReadEvents(folder / "events.jsonl");
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const nlohmann::json& e) {
        return e.value("kind", "") == "channel_out" && e.value("code", 0) == 8;
    })) << "the exit went to the channel";
}

// A scenario's stop ends scripted play in a window as it ends a headless run (a run it did not end
// would be stopped by timeout, exit 124).
TEST(PlayCommand, AScenarioStopEndsPlay) {
    app_test::ScopedEnvironment display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    app_test::ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    TempFolder folder;
    const std::string stop = (folder / "stop.json").string();
    std::ofstream(stop) << R"({"steps": [{"t": 1, "stop": true}]})";
    auto run = Stackrise(
        folder, {"play", "--scene", "demo", "--data-dir", (folder / "data").string(), "--input", stop},
        "env ASAN_OPTIONS=detect_leaks=0 timeout 30");
    if (run.output.find("no OpenGL") != std::string::npos) GTEST_SKIP() << "no GL here: " << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("I summary: 0 levels"), std::string::npos) << run.output;
}

TEST(PlayCommand, RefusesABadWindowSize) {
    TempFolder folder;
    auto run = Stackrise(folder, {"play", "--size", "540by960", "--data-dir", (folder / "data").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("--size takes WIDTHxHEIGHT"), std::string::npos) << run.output;
}

}  // namespace
