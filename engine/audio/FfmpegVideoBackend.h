#pragma once

#include "engine/audio/VideoBackend.h"

namespace engine {

/// Decodes clips with FFmpeg (libavformat, libavcodec, libswscale) into RGBA frames at the clip's size.
/// FFmpeg's own console messages are silenced: a fault is the player's one error line.
class FfmpegVideoBackend : public VideoBackend {
public:
    FfmpegVideoBackend();
    std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& error) override;
};

}  // namespace engine
