#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/EventLog.h"
#include "app/RunSession.h"
#include "app/ScenarioRunner.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/TempFolder.h"

namespace {

// A long headless run holds no history of what it played: the recorder of a `sim --bot` run keeps
// no sound event after three levels, though the levels play sounds.
TEST(HeadlessHistory, ABotRunKeepsNoSoundEvents) {
    store_test::TempFolder folder;
    engine::Log::SetConsole(false);
    app::SimOptions options;
    options.bot = true;
    options.levels = 3;
    options.dataDir = folder.Path();
    options.date = "2025-01-01";
    std::string problem;
    auto session =
        app::RunSession::Open(options, app::DesktopChannelOptions::ForSim(options.rewardCode), problem);
    ASSERT_TRUE(session) << problem;
    int frames = 0;
    for (; frames < 60 * 600 && !session->Done(); ++frames) session->Step(1.0 / options.fps);
    EXPECT_TRUE(session->Done()) << "three levels within ten minutes";
    EXPECT_EQ(session->World().Audio().Recorder().Events().size(), 0u);
    session->World().Audio().Recorder().KeepEvents(true);
    session->World().Audio().SetListenerVolume(0.5f);
    EXPECT_EQ(session->World().Audio().Recorder().Events().size(), 1u) << "kept once asked";
}

// The scenario runner keeps the applied steps only when asked (a run that writes a record).
TEST(HeadlessHistory, TheScenarioRunnerKeepsAppliedStepsOnlyWhenAsked) {
    struct Case {
        bool keep;
        std::size_t kept;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 3}}) {
        engine::World world;
        app::EventLog log(world, {});
        app::ScenarioRunner runner(world, log, {}, c.keep);
        app::ScenarioStep step;
        step.action = app::ScenarioStep::Action::Bot;
        step.source = {{"bot", true}};
        for (int i = 0; i < 3; ++i) runner.Apply(step);
        EXPECT_EQ(runner.Applied().size(), c.kept) << "keep " << c.keep;
    }
}

}  // namespace
