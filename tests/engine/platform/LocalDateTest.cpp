/*
 * Checks that only strictly formatted, existing days are parsed, and that a static override
 * decides what Today() returns.
 */
#include <gtest/gtest.h>

#include "engine/platform/LocalDate.h"

namespace {

using engine::LocalDate;

TEST(LocalDate, ParsesRealCalendarDaysOnly) {
    struct Case {
        const char* text;
        std::optional<LocalDate> expected;
    };
    // 2024 is a leap year and 2025 is not. "+026-03-05" has the right length, but its sign is no
    // digit.
    const Case cases[] = {
        {"2026-03-05", LocalDate{2026, 3, 5}},
        {"2024-02-29", LocalDate{2024, 2, 29}},
        {"2025-02-29", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026-04-31", std::nullopt},
        {"2026-3-05", std::nullopt},
        {"2026/03/05", std::nullopt},
        {"20a6-03-05", std::nullopt},
        {"+026-03-05", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalDate::Parse(c.text), c.expected) << c.text;
}

TEST(LocalDate, OverrideReplacesTheDeviceDateUntilCleared) {
    LocalDate device = LocalDate::Today();
    LocalDate::SetOverride(LocalDate{2030, 11, 5});
    EXPECT_EQ(LocalDate::Today(), (LocalDate{2030, 11, 5}));
    // The override is static and would otherwise leak into later tests.
    LocalDate::SetOverride(std::nullopt);
    // Comparing years alone tolerates a midnight between the two calls, except at New Year.
    EXPECT_EQ(LocalDate::Today().year, device.year);
}

}  // namespace
