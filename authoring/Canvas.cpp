/*
 * Draws rectangles, lines, circles and text on the CPU into an RGBA byte image. The drawing
 * methods work out how much of each pixel near a shape is covered and pass that to Blend, which
 * alone writes pixels and drops those outside the image. So shapes may run over the edges, and
 * later calls paint over earlier ones. Text comes from SDL_ttf and is used as a mask of coverage.
 */
#include "authoring/Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace authoring {

Canvas::Canvas(int width, int height, glm::vec3 background)
    : image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)},
      // Fonts by name are never asked for: only the default one.
      fonts(std::make_unique<engine::FontLibrary>(std::filesystem::path())) {
    // The buffer starts as zeros, alpha included; this fill makes every pixel opaque.
    FillRect({0, 0}, {width, height}, glm::vec4(background, 1));
}

Canvas::~Canvas() = default;

void Canvas::Blend(int x, int y, glm::vec4 color, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    std::uint8_t* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
    // A plain mix by alpha: a byte of 100 under a channel of 1.0 at a = 0.25 becomes 100 * 0.75 +
    // 255 * 0.25 = 138.75, stored as 139.
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>(
            std::lround(p[c] * (1 - a) + std::clamp(color[c], 0.0f, 1.0f) * 255 * a));
    p[3] = 255;
}

void Canvas::FillRect(glm::vec2 from, glm::vec2 to, glm::vec4 color) {
    glm::vec2 lo = glm::min(from, to), hi = glm::max(from, to);
    // At least one pixel, so that thin things stay visible.
    if (hi.x - lo.x < 1) hi.x = lo.x + 1;
    if (hi.y - lo.y < 1) hi.y = lo.y + 1;
    for (int y = static_cast<int>(std::floor(lo.y)); y < static_cast<int>(std::ceil(hi.y)); ++y)
        for (int x = static_cast<int>(std::floor(lo.x)); x < static_cast<int>(std::ceil(hi.x)); ++x) {
            // The share of the pixel inside the rectangle: from x = 2.25 to 4.5, pixel 2 gets
            // 0.75, pixel 3 gets 1 and pixel 4 gets 0.5.
            float cx = std::clamp(std::min(hi.x, x + 1.0f) - std::max(lo.x, float(x)), 0.0f, 1.0f);
            float cy = std::clamp(std::min(hi.y, y + 1.0f) - std::max(lo.y, float(y)), 0.0f, 1.0f);
            Blend(x, y, color, cx * cy);
        }
}

void Canvas::FrameRect(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color) {
    glm::vec2 lo = glm::min(from, to), hi = glm::max(from, to);
    FillRect(lo, {hi.x, lo.y + width}, color);
    FillRect({lo.x, hi.y - width}, hi, color);
    // The sides stop short of the top and bottom strips, so that a translucent colour is not laid
    // twice at the corners.
    FillRect({lo.x, lo.y + width}, {lo.x + width, hi.y - width}, color);
    FillRect({hi.x - width, lo.y + width}, {hi.x, hi.y - width}, color);
}

void Canvas::Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
    float half = width * 0.5f;
    glm::vec2 lo = glm::floor(glm::min(a, b) - half - 1.0f), hi = glm::ceil(glm::max(a, b) + half + 1.0f);
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            glm::vec2 p(x + 0.5f, y + 0.5f);
            // Finds the point of the segment nearest to the pixel's centre; when a equals b the
            // division is skipped and the line becomes a dot.
            float u = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
            float d = glm::distance(p, a + u * ab);
            // Coverage fades over one pixel at the edge: at width 1, a distance of 0 gives 1, 0.5
            // gives 0.5 and 1 gives 0.
            Blend(x, y, color, std::clamp(half + 0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::FillCircle(glm::vec2 centre, float radius, glm::vec4 color) {
    for (int y = static_cast<int>(centre.y - radius - 1); y <= static_cast<int>(centre.y + radius + 1); ++y)
        for (int x = static_cast<int>(centre.x - radius - 1); x <= static_cast<int>(centre.x + radius + 1);
             ++x) {
            float d = glm::distance(glm::vec2(x + 0.5f, y + 0.5f), centre);
            Blend(x, y, color, std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
        }
}

glm::vec2 Canvas::TextSize(const std::string& text, int pixels) {
    TTF_Font* font = fonts->Ready() ? fonts->Get("", pixels) : nullptr;
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return glm::vec2(0);
    return {w, h};
}

void Canvas::Text(glm::vec2 at, const std::string& text, int pixels, glm::vec4 color, glm::vec2 anchor) {
    TTF_Font* font = fonts->Ready() ? fonts->Get("", pixels) : nullptr;
    if (!font || text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // On a little-endian machine this format lies in memory as R, G, B, A, so byte 3 of a pixel is
    // its alpha; the white is ignored and `color` supplies the colour.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    glm::ivec2 origin = glm::ivec2(glm::round(at - anchor * glm::vec2(rgba->w, rgba->h)));
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            Blend(origin.x + x, origin.y + y, color, bytes[y * rgba->pitch + x * 4 + 3] / 255.0f);
    SDL_FreeSurface(rgba);
}

}  // namespace authoring
