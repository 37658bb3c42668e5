/*
 * Composites shapes and masks onto a float RGBA image and writes it as a PNG. Fill, Shadow and
 * FillMask each work out a coverage per pixel and pass it to Blend, so later calls lie over
 * earlier ones. Shapes are sampled at pixel centres. Save works on a copy, so the image can still
 * be drawn on afterwards.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace sprites {

void Raster::Blend(std::size_t index, glm::vec4 color, float coverage) {
    glm::vec4& dst = pixels[index];
    float a = color.a * coverage;
    float outA = a + dst.a * (1 - a);
    // With no opacity on either side the division below would be by zero, so the pixel stays as it
    // was.
    if (outA <= 0) return;
    // Dividing by outA keeps the alpha straight: half-covered white over an empty pixel stays pure
    // white with alpha 0.5, and over opaque black it gives mid grey with alpha 1.
    glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA;
    dst = glm::vec4(rgb, outA);
}

void Raster::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::vec2 p{x + 0.5f, y + 0.5f};
            // A distance of 0 gives half coverage; the edge fades from full at -0.5 to none at
            // 0.5.
            float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0) Blend(std::size_t(y * width + x), paint(p), coverage);
        }
}

void Raster::Shadow(const Shape& shape, glm::vec2 offset, float softness, glm::vec4 color) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float d = shape(glm::vec2(x + 0.5f, y + 0.5f) - offset);
            // The fade is softness pixels wide: a softness of 10 runs from full at 5 inside the
            // edge to none at 5 outside.
            float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
            coverage = coverage * coverage * (3 - 2 * coverage);
            if (coverage > 0) Blend(std::size_t(y * width + x), color, coverage);
        }
}

void Raster::FillMask(const std::vector<float>& mask, glm::vec4 color) {
    for (std::size_t i = 0; i < pixels.size() && i < mask.size(); ++i)
        if (mask[i] > 0) Blend(i, color, mask[i]);
}

bool Raster::Save(const std::string& file) const {
    // Transparent pixels take their neighbours' colour, so that filtering shows no dark fringes.
    std::vector<glm::vec4> out = pixels;
    // Each pass carries colour one pixel further out. Reading from out and writing to next stops a
    // pass from feeding on its own results.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<glm::vec4> next = out;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::size_t i = std::size_t(y * width + x);
                if (out[i].a > 0 || glm::vec3(out[i]) != glm::vec3(0)) continue;
                glm::vec3 sum(0);
                float n = 0;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const glm::vec4& q = out[std::size_t(ny * width + nx)];
                    if (q.a > 0 || glm::vec3(q) != glm::vec3(0)) sum += glm::vec3(q), n += 1;
                }
                if (n > 0) next[i] = glm::vec4(sum / n, 0);
            }
        out = std::move(next);
    }
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int c = 0; c < 4; ++c)
            bytes[i * 4 + std::size_t(c)] =
                std::uint8_t(std::lround(std::clamp(out[i][c], 0.0f, 1.0f) * 255));
    return stbi_write_png(file.c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

}  // namespace sprites
