#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace engine {

/// White text rasterised by SDL2_ttf into textures (tinted when drawn), cached by what was asked
/// and dropped after a few seconds' worth of frames without use.
class TextTextures {
public:
    /// Horizontal placement of the lines of a wrapped text.
    enum class Align { Left, Center, Right };
    /// The horizontal part of a text's alignment.
    static Align AlignOf(Text::Alignment alignment) {
        int column = int(alignment) % 3;
        return column == 0 ? Align::Left : column == 1 ? Align::Center : Align::Right;
    }

    TextTextures(const GlApi& gl, FontLibrary& fonts);

    /// The texture of `text` at `pixels` high, its lines wrapped at `wrapWidth` pixels (0: only at
    /// line breaks); null for an empty text or when no font is available.
    const Texture* Get(const std::string& text, const std::string& font, int pixels, int wrapWidth,
                       Align align);
    /// Ends a frame: textures unused for a while are freed.
    void EndFrame();

private:
    using Key = std::tuple<std::string, std::string, int, int, Align>;
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    std::unique_ptr<Texture> Rasterise(const std::string& text, const std::string& font, int pixels,
                                       int wrapWidth, Align align);

    const GlApi& gl;
    FontLibrary& fonts;
    std::map<Key, Entry> entries;
    std::uint64_t frame = 0;
};

}  // namespace engine
