/*
 * Supplies the current date and parses dates from text. Today() prefers a process-wide override to
 * the clock, and parsing checks the shape first, then the digits, then the calendar.
 */
#include "engine/platform/LocalDate.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace engine {

namespace {

std::optional<LocalDate>& Override() {
    static std::optional<LocalDate> value;
    return value;
}

bool ReadNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    // from_chars alone would take a minus sign, so "-123" could pass as a year.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

LocalDate LocalDate::Today() {
    if (Override()) return *Override();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void LocalDate::SetOverride(std::optional<LocalDate> date) {
    Override() = date;
}

std::optional<LocalDate> LocalDate::Parse(std::string_view text) {
    // The length test comes first, so the indexing below stays in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    LocalDate d;
    if (!ReadNumber(text.substr(0, 4), d.year) || !ReadNumber(text.substr(5, 2), d.month) ||
        !ReadNumber(text.substr(8, 2), d.day))
        return std::nullopt;
    std::chrono::year_month_day ymd{std::chrono::year(d.year),
                                    std::chrono::month(static_cast<unsigned>(d.month)),
                                    std::chrono::day(static_cast<unsigned>(d.day))};
    // Rejects days the month lacks: 2023-02-29 fails, 2024-02-29 passes.
    if (!ymd.ok()) return std::nullopt;
    return d;
}

}  // namespace engine
