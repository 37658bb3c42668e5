#pragma once

#include "authoring/LevelTrial.h"

namespace app {

/// authoring::PlayTrial through a `sim` session: the game from its start-up scene, on a fresh store
/// in a temporary folder that holds the position (and the same shown level, so that only position 1
/// starts with the first level's stairs) and no daily reward due, with the autoplayer or with a
/// scenario that only taps to start. Stops when the win or the lose screen opens, or after the
/// track's time and a minute more.
authoring::TrialRun PlayLevelTrial(int position, bool bot);

}  // namespace app
