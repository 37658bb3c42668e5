#pragma once

#include <memory>

#include "engine/audio/VideoBackend.h"

namespace engine {

class FfmpegLibrary;

/// Decodes clips with FFmpeg (libavformat, libavcodec, libswscale) into RGBA frames at the clip's size.
/// FFmpeg is loaded when the first clip opens. Its own console messages are silenced: a fault is the
/// player's one error line.
class FfmpegVideoBackend : public VideoBackend {
public:
    std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& error) override;

private:
    std::shared_ptr<const FfmpegLibrary> library;
};

}  // namespace engine
