#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// An image asset: RGBA pixels, 8 bits per channel, rows from the top. A sprite read from a file keeps
/// the file's bytes and decodes its pixels on first use, so a run that draws nothing never decodes
/// one; once a texture holds them it lets them go (ReleasePixels) and decodes them again if they are
/// asked for. A sprite whose pixels change (a video frame) counts its changes in `revision`, so that
/// drawn copies follow. Main thread only.
class Sprite : public Tracked {
public:
    std::string path;
    int width = 0;
    int height = 0;
    std::uint64_t revision = 0;

    Sprite() = default;
    /// A sprite of `width` x `height` whose pixels are the PNG image `encoded`; `source` names the
    /// file in the error line of a decode that fails.
    Sprite(std::string path, int width, int height, std::string encoded, std::string source);

    /// The pixels, decoded now if they are not yet; empty (after one error line) when the image
    /// data cannot be decoded.
    const std::vector<std::uint8_t>& Pixels() const;
    /// The pixels to be written (video frames).
    std::vector<std::uint8_t>& EditPixels();
    /// False while the pixels wait in the file's bytes.
    bool Decoded() const { return !pixels.empty() || encoded.empty(); }
    /// Frees the decoded pixels of a sprite read from a file (the file's bytes stay); nothing for
    /// other sprites, whose pixels are their only copy.
    void ReleasePixels() const;

private:
    void Decode() const;

    // Decoding on first use changes neither the image nor its size: the cache stays logically const.
    mutable std::vector<std::uint8_t> pixels;
    // Empty for a sprite made in memory, and after a decode that failed.
    mutable std::string encoded;
    std::string source;
};

}  // namespace engine
