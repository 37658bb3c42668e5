#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace sprites {

/// A sprite being drawn: straight-alpha RGBA in floats, rows from the top. Shapes are laid on in
/// order, each with an anti-aliased edge one pixel wide.
class Raster {
public:
    using Shape = std::function<float(glm::vec2)>;
    using Paint = std::function<glm::vec4(glm::vec2)>;

    Raster(int width, int height)
        : width(width), height(height), pixels(std::size_t(width * height), glm::vec4(0)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    glm::vec2 Centre() const { return {width * 0.5f, height * 0.5f}; }

    /// Lays `paint` over everything inside `shape` (distance below 0).
    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, glm::vec4 color) {
        Fill(shape, [color](glm::vec2) { return color; });
    }
    /// A soft shadow of `shape`, offset and blurred by `softness` pixels.
    void Shadow(const Shape& shape, glm::vec2 offset, float softness, glm::vec4 color);
    /// Lays a coverage mask (0..1 per pixel, same size) in `color`.
    void FillMask(const std::vector<float>& mask, glm::vec4 color);

    /// Writes an 8-bit RGBA PNG; false when it cannot.
    bool Save(const std::string& file) const;

private:
    void Blend(std::size_t index, glm::vec4 color, float coverage);

    int width, height;
    std::vector<glm::vec4> pixels;
};

/// A vertical gradient from `top` at row `y0` to `bottom` at row `y1`.
inline Raster::Paint Vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
    return [=](glm::vec2 p) { return glm::mix(top, bottom, glm::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

}  // namespace sprites
