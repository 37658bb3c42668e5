/*
 * Loads a font file and rasterises a line of text into a float coverage mask, which can then be
 * thickened. Open must succeed before Mask is called, because it stores the file's bytes and the
 * font offset from which Mask sets up the font on each call. Grow needs no font, and its result
 * can be passed in again to add a further outline.
 */
#include "Glyphs.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace sprites {

bool Glyphs::Open(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // An unreadable or empty file leaves no bytes; the -1 then makes Open return false before the
    // font is parsed.
    offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    stbtt_fontinfo info;
    return offset >= 0 && stbtt_InitFont(&info, bytes.data(), offset);
}

std::vector<float> Glyphs::Mask(const std::string& text, float pixels, glm::vec2 centre, int width,
                                int height) const {
    std::vector<float> mask(std::size_t(width * height), 0);
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), offset)) return mask;
    float scale = stbtt_ScaleForPixelHeight(&info, pixels);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Total advance first, to centre the line.
    float advance = 0;
    for (char c : text) {
        int a, lsb;
        stbtt_GetCodepointHMetrics(&info, c, &a, &lsb);
        advance += float(a) * scale;
    }
    float x = centre.x - advance * 0.5f;
    // Descent is negative in stb_truetype. With a scaled ascent of 80 and descent of -20, the
    // baseline lies 30 below the centre, so the line reaches 50 above and 50 below it.
    float baseline = centre.y + (float(ascent + descent) * scale) * 0.5f;
    for (char c : text) {
        int w, h, xoff, yoff;
        unsigned char* bitmap = stbtt_GetCodepointBitmap(&info, scale, scale, c, &w, &h, &xoff, &yoff);
        int left = int(std::lround(x)) + xoff, top = int(std::lround(baseline)) + yoff;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                int px = left + i, py = top + j;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                float& m = mask[std::size_t(py * width + px)];
                // Taking the maximum keeps the empty part of one glyph's box from erasing a
                // neighbour it overlaps.
                m = std::max(m, float(bitmap[j * w + i]) / 255.0f);
            }
        stbtt_FreeBitmap(bitmap, nullptr);
        int a, lsb;
        stbtt_GetCodepointHMetrics(&info, c, &a, &lsb);
        x += float(a) * scale;
    }
    return mask;
}

std::vector<float> Glyphs::Grow(const std::vector<float>& mask, int width, int height, int radius) {
    std::vector<float> out(mask.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    int px = x + dx, py = y + dy;
                    // Only offsets within a disc count, so corners grow round: with radius 2, (1,
                    // 1) is used and (2, 1) is not.
                    if (px < 0 || py < 0 || px >= width || py >= height ||
                        dx * dx + dy * dy > radius * radius)
                        continue;
                    best = std::max(best, mask[std::size_t(py * width + px)]);
                }
            out[std::size_t(y * width + x)] = best;
        }
    return out;
}

}  // namespace sprites
