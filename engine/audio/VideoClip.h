#pragma once

#include <memory>
#include <string>

namespace engine {

class AssetDatabase;

/// A video asset: a WebM file (`<path>.webm`). Loading checks only that the file is a WebM
/// container; the frames are read by a video backend where something draws them.
class VideoClip {
public:
    std::string path;
    /// The file, relative to the assets folder.
    std::string source;
};

/// Adds the video clip kind to `assets`.
void RegisterVideoClips(AssetDatabase& assets);

}  // namespace engine
