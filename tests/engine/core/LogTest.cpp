/*
 * Checks that log lines reach their sinks, formatted and with their level, until logging is
 * switched off or the sink is removed. The log's switches are static and shared by all tests in
 * the process.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(Log, SinksReceiveLinesUntilTheLogIsSwitchedOff) {
    // The sink hears lines from its construction on, with no AddSink call.
    engine::MemoryLogSink sink;
    engine::Log::SetConsole(false);
    engine::Log::Info("first {}", 1);
    engine::Log::Error("broken");
    engine::Log::SetEnabled(false);
    engine::Log::Info("hidden");
    engine::Log::Error("hidden error");
    // Both switches are restored before the first ASSERT, which could leave the test early and
    // keep the log silent for later tests.
    engine::Log::SetEnabled(true);
    engine::Log::SetConsole(true);

    ASSERT_EQ(sink.Lines().size(), 2u);
    EXPECT_EQ(sink.Lines()[0].text, "first 1");
    EXPECT_EQ(sink.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(sink.Lines()[1].level, engine::LogLevel::Error);
    EXPECT_FALSE(sink.Contains("hidden"));
}

TEST(Log, ARemovedSinkHearsNothingMore) {
    std::vector<std::string> seen;
    auto id = engine::Log::AddSink([&](const engine::LogLine& line) { seen.push_back(line.text); });
    engine::Log::Info("one");
    engine::Log::RemoveSink(id);
    engine::Log::Info("two");
    EXPECT_EQ(seen, std::vector<std::string>{"one"});
}

}  // namespace
