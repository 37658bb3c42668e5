#pragma once

#include <filesystem>
#include <string>

#include "authoring/LevelMeasure.h"
#include "authoring/LevelTrial.h"

namespace authoring {

/// The size of a level's picture in pixels.
inline constexpr int levelPictureWidth = 1600;
inline constexpr int levelPictureHeight = 1000;

/// Draws a level for its designer: a title line with its figures; the top view of the track with its
/// sections, corners, distance marks, ground (darker for higher), walls, stair blocks, coins,
/// power-ups, props, volumes and bonus steps; below it the side profile along the track (distance on
/// x) of the ground, the walls and the bonus steps, with the autoplayer's height from `bot` over it;
/// and a legend. False after an error line when the PNG cannot be written.
bool DrawLevel(const LevelMeasure& level, const TrialRun& bot, const std::filesystem::path& file);

/// Draws the picture of one map (DrawLevel) into `out`, with the path of the autoplayer at the map's
/// first position of the order (`play`; none for a map outside the order). Prints one line saying
/// where it went, or what is wrong; returns 0 when the picture was written, 1 otherwise.
int DrawLevelPicture(const std::filesystem::path& assetsRoot, const std::string& map,
                     const std::filesystem::path& out, const PlayTrial& play);

}  // namespace authoring
