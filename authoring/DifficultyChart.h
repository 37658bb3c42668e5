#pragma once

#include <filesystem>

namespace authoring {

/// The size of the difficulty chart in pixels.
inline constexpr int difficultyChartWidth = 1400;
inline constexpr int difficultyChartHeight = 700;

/// Draws the difficulty score of every position of the level order as a stacked bar of its parts
/// (positions on x; the 2.0-step positions marked; positions whose map has no level file shown as
/// gaps) into `out`. Prints one line saying where it went; returns 0 when it was written, 1
/// otherwise (an unreadable level file is named and drawn as a gap).
int DrawDifficultyReport(const std::filesystem::path& assetsRoot, const std::filesystem::path& out);

}  // namespace authoring
