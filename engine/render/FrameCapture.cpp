/*
 * Copies the current framebuffer into memory as an opaque RGBA image with the top row first, then
 * answers colour queries on it or writes it as a PNG. Read produces the row order and the tight
 * packing that At, Mean and WritePng count on.
 */
#include "engine/render/FrameCapture.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

glm::vec4 FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::vec4(0);
    // Rows have no padding: in an image 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 =
    // 48.
    const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

glm::vec4 FrameImage::Mean(int x, int y, int w, int h) const {
    int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    glm::dvec4 sum(0);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) sum += glm::dvec4(At(i, j));
    // A rectangle that misses the image gives 0 here, and so a zero colour instead of a division
    // by zero.
    int count = std::max(0, x1 - x0) * std::max(0, y1 - y0);
    return count > 0 ? glm::vec4(sum / double(count)) : glm::vec4(0);
}

FrameImage FrameImage::Read(const GlApi& gl, int width, int height) {
    FrameImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    // With a pack alignment of 8, rows of an odd width would be padded and overrun bottomUp.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::size_t row = std::size_t(width) * 4;
    // GL delivers the bottom row first, so the rows are copied in reverse.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + std::size_t(height - 1 - y) * row, row,
                    image.pixels.data() + std::size_t(y) * row);
    // The framebuffer's alpha is what blending left; a screenshot is opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool FrameImage::WritePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("cannot write the image {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
