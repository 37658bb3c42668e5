#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace sprites {

/// Text for icon labels ("x2"), drawn with stb_truetype from a font file.
class Glyphs {
public:
    /// False when the file cannot be read as a font.
    bool Open(const std::string& file);
    /// A coverage mask of `width`×`height` with `text` (ASCII) at `pixels` high, centred on `centre`.
    std::vector<float> Mask(const std::string& text, float pixels, glm::vec2 centre, int width,
                            int height) const;

    /// The mask grown by `radius` pixels (bolder text, outlines).
    static std::vector<float> Grow(const std::vector<float>& mask, int width, int height, int radius);

private:
    std::vector<unsigned char> bytes;
    int offset = 0;
};

}  // namespace sprites
