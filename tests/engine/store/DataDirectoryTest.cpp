/*
 * Checks where the save folder is placed and how it gets made. The first test only compares
 * computed paths while the environment variables are replaced; the other two work on real folders
 * and files inside a temporary one. Variables are replaced through scoped objects declared ahead
 * of the call under test, so that order has to stay.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"

namespace {

using testing_support::ScopedEnvironment;

TEST(DataDirectory, FollowsXdgDataHomeThenTheHomeFolder) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::string expected;
    };
    // The rows cover precedence and fallback. An absolute XDG_DATA_HOME wins even without HOME,
    // while a missing, empty or relative one falls back to HOME: "relative/xdg" with
    // "/home/player" expects "/home/player/.local/share/stackrise".
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/stackrise"},
        {std::nullopt, "/home/player", "/home/player/.local/share/stackrise"},
        {"", "/home/player", "/home/player/.local/share/stackrise"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/stackrise"},
        {"/data/xdg", std::nullopt, "/data/xdg/stackrise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(engine::DefaultDataDirectory(), c.expected);
    }
}

TEST(DataDirectory, PrepareCreatesTheRequestedOrDefaultFolderWithItsParents) {
    store_test::TempFolder folder;
    auto requested = folder / "a" / "b" / "data";
    EXPECT_EQ(engine::PrepareDataDirectory(requested), requested);
    EXPECT_TRUE(std::filesystem::is_directory(requested));
    EXPECT_EQ(engine::PrepareDataDirectory(requested), requested) << "an existing folder is fine";

    // Replaced only now because the calls above name their folder; the next one passes none and
    // has to derive it from the environment.
    ScopedEnvironment xdg("XDG_DATA_HOME", (folder / "xdg").string());
    EXPECT_EQ(engine::PrepareDataDirectory(), folder / "xdg" / "stackrise");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "xdg" / "stackrise"));
}

TEST(DataDirectory, AFolderThatCannotBeMadeGivesAnErrorLineAndNothing) {
    store_test::TempFolder folder;
    store_test::WriteBytes(folder / "file", "x");
    // A regular file blocks both paths: the first is the file itself, the second would need it as
    // a parent. Unlike missing permissions, this stops root too.
    for (auto requested : {folder / "file", folder / "file" / "data"}) {
        SCOPED_TRACE(requested);
        engine::MemoryLogSink log;
        EXPECT_EQ(engine::PrepareDataDirectory(requested), std::nullopt);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(requested.string()), std::string::npos) << log.Lines()[0].text;
    }
}

}  // namespace
