/*
 * Keeps one status line on standard error by returning to its start and clearing it before each
 * redraw.
 */
#include "authoring/ProgressBar.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

namespace authoring {

namespace {

constexpr int barWidth = 30;

}  // namespace

// A total of at least 1 keeps the division in Show valid for an empty list.
ProgressBar::ProgressBar(int total) : total(std::max(1, total)), terminal(isatty(fileno(stderr)) != 0) {}

ProgressBar::~ProgressBar() {
    if (terminal) fmt::print(stderr, "\r\033[K");
}

void ProgressBar::Show(int done, const std::string& label) {
    if (!terminal) return;
    // 12 of 36 fills 30 * 12 / 36 = 10 cells; clamping keeps both string lengths from going
    // negative.
    int filled = barWidth * std::clamp(done, 0, total) / total;
    fmt::print(stderr, "\r\033[K[{}{}] {}/{} {}", std::string(filled, '#'),
               std::string(barWidth - filled, ' '), done, total, label);
    std::fflush(stderr);
}

}  // namespace authoring
