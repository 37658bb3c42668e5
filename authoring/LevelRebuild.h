#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "authoring/SideEntries.h"

namespace authoring {

/// Whether a rebuild writes the file or only compares it with what it would write.
enum class RebuildMode { Write, Check };

/// What rebuilding one level file did.
struct LevelRebuild {
    /// The file was rewritten (Write mode); when false, `error` says why and the file is unchanged.
    bool written = false;
    /// The stored values already were the computed ones (both modes, when `error` is empty).
    bool upToDate = false;
    std::string error;
    /// The Level's track: the points of its ways in order, and the seconds it takes at track speed.
    int points = 0;
    float duration = 0;
    /// Bonus steps laid out by the level's EndStairCreator objects.
    int steps = 0;
    /// Where the track meets higher ground from the side with no wall in front (FindSideEntries on
    /// the computed points).
    std::vector<SideEntry> sideEntries;
};

/// The authoring steps of a level, for `stackrise levels rebuild`: reads "Levels/Level_<map>.json"
/// under `assetsRoot` and writes back the values they compute, so that the stored ones are always
/// the computed ones:
/// - the Level's `points` := the `listPoints` of its `ways`, in order, and its `duration` := the
///   track's length / Const::playerMovingSpeed (Level::GetPoints and GetDuration on the placed
///   objects);
/// - for every object carrying an EndStairCreator, the staircase of SpawnEndStairLevel as child
///   objects copied from its `endStairTemplate` (ids renumbered to stay unique in the file, values,
///   top-step flag and labels set), after every object tagged "end" in the file is removed.
/// The placed ground is inspected too (`sideEntries`); it is reported, not changed.
/// The file is replaced in one rename; Check mode writes nothing (for `stackrise levels check`).
/// `map` is a map name ("31"); names that are not confined to the assets folder are refused.
/// Main thread only (it runs a scratch world).
LevelRebuild RebuildLevelFile(const std::filesystem::path& assetsRoot, const std::string& map,
                              RebuildMode mode = RebuildMode::Write);

}  // namespace authoring
