#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/GlApi.h"

namespace engine {

/// The pixels of a rendered frame: RGBA, 8 bits per channel, rows from the top.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// The colour at (x, y), y counted from the top; 0..1 per channel.
    glm::vec4 At(int x, int y) const;
    /// The mean colour of a rectangle (clipped to the image), y counted from the top.
    glm::vec4 Mean(int x, int y, int w, int h) const;

    /// Reads the current framebuffer (after drawing, before the buffers swap).
    static FrameImage Read(const GlApi& gl, int width, int height);
    /// Writes a PNG file; false after an error line.
    bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine
