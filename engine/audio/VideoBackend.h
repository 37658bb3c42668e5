#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Sprite;

/// One open clip, read frame by frame from the start.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    /// Decodes the next frame into `frame` (RGBA at the clip's size) and returns its time in seconds
    /// from the clip's start; nullopt at the end of the clip, or on a fault with `error` set.
    virtual std::optional<double> Next(Sprite& frame, std::string& error) = 0;
    /// Back to the first frame; false with `error` set when the clip cannot go back.
    virtual bool Rewind(std::string& error) = 0;
    /// The clip's length in seconds (0 when the file does not say).
    virtual double Length() const = 0;
};

/// Decodes video clips for video players, where frames are drawn; the desktop backend sets one on
/// the world. Without one, players only keep time.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    /// The file opened for decoding; null with `error` set when it holds no video this decodes.
    virtual std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& error) = 0;
};

/// The platform's decoder for the desktop backend: FFmpeg on the desktop; none in the browser, whose
/// players keep time as headless ones do.
std::unique_ptr<VideoBackend> OpenPlatformVideoBackend();

}  // namespace engine
