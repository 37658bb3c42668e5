/*
 * Compares the exact text that each event call writes to the log. A table pairs a call with its
 * expected line, and a loop runs each call against a fresh memory sink. An event is one log entry
 * whose text holds the event name and then one "key: value" row for each parameter. Several
 * overloads write nothing at all, and the table fixes that behaviour as firmly as the written
 * text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "services/ZS_FirebaseEventManager.h"

using services::ZS_FirebaseEventManager;

namespace {

struct Case {
    const char* call;
    // Takes the manager as const, so the table can hold only calls that leave the object
    // unchanged. The lambdas use auto& and deduce that const type.
    std::function<void(const ZS_FirebaseEventManager&)> log;
    const char* line;  // null: the call writes nothing
};

TEST(FirebaseEventManager, EachOverloadWritesOneLineOfItsShape) {
    const std::string absent;  // a text variable, to show variables and literals alike
    // A typed null pointer and a bare nullptr may select overloads differently, so both are tried.
    // Either one gives an empty value after the colon, and the row itself is kept.
    const char* null = nullptr;
    // The match is exact, including the space after the event name in the two economy rows.
    // Overload choice decides the result: two pairs ending in an int write a line, but two int
    // pairs do not, and neither do the four-pair or currency calls. The campaign calls join their
    // argument to a fixed prefix, so "10" gives campaign_ad_inter_view_10.
    const Case cases[] = {
        {"event only", [](auto& e) { e.LogEvent("level_start"); }, "eventname: level_start"},
        {"one text pair", [](auto& e) { e.LogEvent("rate_show", "level_name", "7"); },
         "eventname: rate_show\nlevel_name: 7"},
        {"one int pair", [](auto& e) { e.LogEvent("buy_character", "character_id", 12345); },
         "eventname: buy_character\ncharacter_id: 12345"},
        {"negative int", [](auto& e) { e.LogEvent("x", "n", -3); }, "eventname: x\nn: -3"},
        {"two text pairs", [](auto& e) { e.LogEvent("level_start", "level_name", "1", "map_name", "31"); },
         "eventname: level_start\nlevel_name: 1\nmap_name: 31"},
        {"two pairs, last int",
         [](auto& e) { e.LogEvent("completed_map_31", "level_coin", "100-200", "stair_value", 5); },
         "eventname: completed_map_31\nlevel_coin: 100-200\nstair_value: 5"},
        {"two int pairs", [](auto& e) { e.LogEvent("x", "a", 1, "b", 2); }, nullptr},
        {"three text pairs", [](auto& e) { e.LogEvent("x", "a", "1", "b", "2", "c", "3"); },
         "eventname: x\na: 1\nb: 2\nc: 3"},
        {"three pairs, last int", [](auto& e) { e.LogEvent("x", "a", "1", "b", "2", "c", 3); },
         "eventname: x\na: 1\nb: 2\nc: 3"},
        {"four text pairs", [](auto& e) { e.LogEvent("x", "a", "1", "b", "2", "c", "3", "d", "4"); },
         nullptr},
        {"four pairs, two ints", [](auto& e) { e.LogEvent("x", "a", "1", "b", "2", "c", 3, "d", 4); },
         nullptr},
        {"null value", [null](auto& e) { e.LogEvent("cross_promotion_show", "game_id", null); },
         "eventname: cross_promotion_show\ngame_id: "},
        {"nullptr value", [](auto& e) { e.LogEvent("x", "a", nullptr, "b", "2"); },
         "eventname: x\na: \nb: 2"},
        {"empty string event", [&absent](auto& e) { e.LogEvent(absent); }, "eventname: "},
        {"level event", [](auto& e) { e.LogLevelEvent("level_end", "4"); }, "eventname: level_end\nlevel: 4"},
        {"economy spend", [](auto& e) { e.LogEventEconomySpend("shop", 300); },
         "eventname: LogEventEconomySpend \nscreen: shop\nvalue: 300"},
        {"economy earn", [](auto& e) { e.LogEventEconomyEarn("win", 45); },
         "eventname: LogEventEconomyEarn \nscreen: win\nvalue: 45"},
        {"currency spend", [](auto& e) { e.LogEventCurrencySpend("shop", 300); }, nullptr},
        {"currency earn", [](auto& e) { e.LogEventCurrencyEarn(300); }, nullptr},
        {"inter count", [](auto& e) { e.LogEventInterCountPerday("10"); },
         "eventname: campaign_ad_inter_view_10"},
        {"video count", [](auto& e) { e.LogEventVideoCountPerday("5"); },
         "eventname: campaign_ad_video_view_5"},
        {"total count", [](auto& e) { e.LogEventAdsPerday("50"); }, "eventname: campaign_ad_total_view_50"},
        {"completed levels", [](auto& e) { e.LogEventCompleteLevelCount("15"); },
         "eventname: campaign_complete_level_15"},
    };
    ZS_FirebaseEventManager events;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A new sink for each row means its lines can come from this call alone.
        engine::MemoryLogSink log;
        c.log(events);
        if (!c.line) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        // An ASSERT is used because the checks below index the first line, which must exist; a
        // multi-row event still counts as a single entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    }
}

TEST(FirebaseEventManager, WritesNothingWhileTheLogIsOff) {
    engine::MemoryLogSink log;
    // The switch is global, so it is turned back on before the check, and later tests can log
    // whatever the outcome here. The call uses an overload that writes a line when the log is on,
    // which gives the empty result its meaning.
    engine::Log::SetEnabled(false);
    ZS_FirebaseEventManager().LogEvent("level_start", "level_name", "1", "map_name", "31");
    engine::Log::SetEnabled(true);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
