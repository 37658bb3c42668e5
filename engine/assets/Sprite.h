#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// An image asset: RGBA pixels, 8 bits per channel, rows from the top. A sprite read from a file keeps
/// the file's bytes and decodes its pixels on first use, so a run that draws nothing never decodes
/// one; once a copy is made elsewhere (a GPU texture), the pixels can be dropped and are decoded
/// again if asked for. A sprite whose pixels change (a video frame) counts its changes in `revision`, so that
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
    /// The pixels to be written (video frames); they are the image from then on.
    std::vector<std::uint8_t>& EditPixels();
    /// Drops the decoded pixels when the file's bytes can give them again; keeps them otherwise.
    void ReleasePixels() const;
    /// False while the pixels wait in the file's bytes.
    bool Decoded() const { return !pixels.empty() || encoded.empty(); }

private:
    void Decode() const;

    // Decoding on first use and dropping the decoded copy change neither the image nor its size: the
    // cache stays logically const.
    mutable std::vector<std::uint8_t> pixels;
    mutable std::string encoded;
    std::string source;
};

}  // namespace engine
