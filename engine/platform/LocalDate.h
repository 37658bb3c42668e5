#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A calendar date: year, month 1 to 12, day 1 to 31.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend bool operator==(const LocalDate&, const LocalDate&) = default;

    /// The device's local date of today, or the override when one is set. Main thread only.
    static LocalDate Today();
    /// Makes Today() return `date` (`sim --date`, tests); nullopt goes back to the device clock.
    static void SetOverride(std::optional<LocalDate> date);
    /// "YYYY-MM-DD" with a real calendar day (leap years counted); nullopt otherwise.
    static std::optional<LocalDate> Parse(std::string_view text);
};

}  // namespace engine
