/*
 * Opens URLs through an Application and checks what comes of it: the return value, the list in
 * OpenedUrls, and what reaches the opener or the log. A refused URL gives an error line and goes
 * no further. An accepted one is recorded, then goes to the opener the app has set or, without
 * one, to an info line. The last test takes the same path through the Application that a World
 * owns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace {

// Returned by value, so a test that calls this begins with no opener and an empty list of opened
// URLs.
engine::Application MakeApplication() {
    return engine::Application(
        {"Stackrise", "Stackrise Games", "1.4.2", "com.stackrise.game", engine::RuntimePlatform::Desktop});
}

TEST(ApplicationOpenUrl, HeadlessByDefaultRecordsTheUrlAndWritesAnInfoLine) {
    auto app = MakeApplication();
    engine::MemoryLogSink log;
    EXPECT_TRUE(app.OpenURL("https://example.com/game?id=1&ref=更多游戏"));
    EXPECT_TRUE(app.OpenURL("market://details?id=com.stackrise.game"));
    EXPECT_EQ(app.OpenedUrls(), (std::vector<std::string>{"https://example.com/game?id=1&ref=更多游戏",
                                                          "market://details?id=com.stackrise.game"}));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_TRUE(log.Contains("market://details?id=com.stackrise.game"));
}

TEST(ApplicationOpenUrl, GoesThroughTheOpenerTheAppSetsUntilItIsCleared) {
    auto app = MakeApplication();
    std::vector<std::string> handed;
    // Captures by reference, so app and handed must live as long as this opener is used. The first
    // URL makes it call OpenURL again from inside the outer call.
    app.SetUrlOpener([&](const std::string& url) {
        handed.push_back(url);
        // An opener that opens another URL (a redirect) must not disturb the list being filled.
        if (url == "https://short.example/x") app.OpenURL("https://long.example/landing");
    });
    engine::MemoryLogSink log;
    EXPECT_TRUE(app.OpenURL("https://short.example/x"));
    EXPECT_EQ(handed, (std::vector<std::string>{"https://short.example/x", "https://long.example/landing"}));
    EXPECT_TRUE(log.Lines().empty()) << "the app's opener replaces the headless one";

    app.SetUrlOpener({});
    EXPECT_TRUE(app.OpenURL("mailto:support@example.com"));
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_TRUE(log.Contains("mailto:support@example.com"));
    // The short URL stands before the one opened from within its opener, so a URL has to be
    // recorded before it is handed over; recording it afterwards would put the landing page first.
    EXPECT_EQ(app.OpenedUrls(),
              (std::vector<std::string>{"https://short.example/x", "https://long.example/landing",
                                        "mailto:support@example.com"}));
}

TEST(ApplicationOpenUrl, AnythingButAUrlWithASchemeIsRefusedWithAnErrorLine) {
    struct Case {
        std::string url;
        bool opens;
    };
    // A scheme starts with a letter, may go on with letters, digits, '+', '-' or '.', and ends at
    // a colon; no slashes need follow. Control characters get the whole URL refused. The case with
    // a NUL passes its length, 20 + 1 + 3 = 24, because the plain literal would end at the NUL and
    // become a valid URL.
    const Case cases[] = {
        {"https://example.com", true},
        {"itms-apps://itunes.example/app/id1", true},
        {"x-custom.v2+app:path", true},
        {"", false},
        {"example.com/no-scheme", false},
        {"://missing-scheme", false},
        {"1http://digit-first", false},
        {"ht tp://space-in-scheme", false},
        {"https://example.com/\nInjected line", false},
        {std::string("https://example.com/\0nul", 24), false},
        {"https://example.com/\x7f", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto app = MakeApplication();
        std::vector<std::string> handed;
        app.SetUrlOpener([&](const std::string& url) { handed.push_back(url); });
        engine::MemoryLogSink log;
        EXPECT_EQ(app.OpenURL(c.url), c.opens);
        EXPECT_EQ(handed.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(app.OpenedUrls().size(), c.opens ? 1u : 0u);
        ASSERT_EQ(log.Lines().size(), c.opens ? 0u : 1u);
        if (!c.opens) {
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
            // A raw line break would let one refused URL look like two log entries.
            EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos) << "the bad URL is escaped";
        }
    }
}

TEST(ApplicationOfTheWorld, CarriesTheProjectSettingsAndKeepsItsOpenerForTheWorldsLife) {
    engine::World world;
    engine::Application& app = world.Application();
    EXPECT_EQ(app.Info().productName, "Stackrise");
    EXPECT_EQ(app.Info().companyName, "Stackrise Games");
    EXPECT_EQ(app.Info().version, "1.0.0");
    EXPECT_EQ(app.Info().identifier, "com.stackrise.game");
    std::vector<std::string> handed;
    app.SetUrlOpener([&](const std::string& url) { handed.push_back(url); });
    // Asks the world again instead of using app, which shows that both calls reach the same
    // Application.
    EXPECT_TRUE(world.Application().OpenURL("market://details?id=com.stackrise.game"));
    EXPECT_EQ(handed, std::vector<std::string>{"market://details?id=com.stackrise.game"});
}

}  // namespace
