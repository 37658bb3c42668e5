#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/FrameCapture.h"

namespace engine {
class FontLibrary;
}

namespace authoring {

/// An opaque picture drawn with simple shapes and text, written as a PNG. Coordinates are pixels
/// from the top left; colours are RGB(A) in 0..1, laid over what is there by their alpha. Edges of
/// lines and circles are smoothed over one pixel.
class Canvas {
public:
    Canvas(int width, int height, glm::vec3 background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return image.width; }
    int Height() const { return image.height; }

    void FillRect(glm::vec2 from, glm::vec2 to, glm::vec4 color);
    /// The outline of a rectangle, `width` pixels wide.
    void FrameRect(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color);
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color);
    void FillCircle(glm::vec2 centre, float radius, glm::vec4 color);
    /// Text `pixels` high; `anchor` is where `at` lies on the text's box (0, 0 top left; 0.5, 0.5
    /// centre). Nothing is drawn when no font can be found.
    void Text(glm::vec2 at, const std::string& text, int pixels, glm::vec4 color, glm::vec2 anchor = {0, 0});
    /// The size of a text in pixels (0 without a font).
    glm::vec2 TextSize(const std::string& text, int pixels);

    /// Writes the PNG; false after an error line.
    bool Save(const std::filesystem::path& file) const { return image.WritePng(file); }

private:
    void Blend(int x, int y, glm::vec4 color, float coverage);

    engine::FrameImage image;
    std::unique_ptr<engine::FontLibrary> fonts;
};

}  // namespace authoring
