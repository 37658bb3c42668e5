/*
 * Turns strings into white textures and caches them by text, font, size, wrap width and alignment.
 * Get rasterises on a miss and stamps the entry with the current frame; EndFrame advances the
 * frame and evicts entries that have gone unrequested too long. The cache owns the textures, so
 * callers should ask again each frame rather than keep the pointer.
 */
#include "engine/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

namespace engine {

namespace {
// About four seconds at 60 frames per second.
constexpr std::uint64_t kKeepFrames = 240;
}  // namespace

TextTextures::TextTextures(const GlApi& gl, FontLibrary& fonts) : gl(gl), fonts(fonts) {}

const Texture* TextTextures::Get(const std::string& text, const std::string& font, int pixels, int wrapWidth,
                                 Align align) {
    if (text.empty() || pixels <= 0) return nullptr;
    Key key{text, font, pixels, wrapWidth, align};
    auto it = entries.find(key);
    // A failed rasterisation is cached as a null texture, so a text requested every frame does not
    // repeat the failing work.
    if (it == entries.end())
        it = entries.emplace(key, Entry{Rasterise(text, font, pixels, wrapWidth, align)}).first;
    it->second.lastUsed = frame;
    return it->second.texture.get();
}

std::unique_ptr<Texture> TextTextures::Rasterise(const std::string& text, const std::string& font, int pixels,
                                                 int wrapWidth, Align align) {
    TTF_Font* face = fonts.Get(font, pixels);
    if (!face) return nullptr;
    // The alignment is stored in the font rather than passed to the render call, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(face, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                           : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           Uint32(std::max(0, wrapWidth)));
    if (!rendered) return nullptr;
    // ABGR8888 is R, G, B, A in memory order on little-endian machines, as GL wants it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    // Surface rows may be padded, with pitch larger than w * 4, so they are copied one by one into
    // the tightly packed buffer that Texture uploads.
    std::vector<std::uint8_t> pixelsOut(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(pixelsOut.data() + std::size_t(y) * std::size_t(rgba->w) * 4,
                   static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                   std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_unique<Texture>(gl, rgba->w, rgba->h, pixelsOut.data());
    SDL_FreeSurface(rgba);
    return texture;
}

void TextTextures::EndFrame() {
    ++frame;
    // An entry last used in frame 10 survives frame 250 and goes in frame 251. The subtraction
    // cannot wrap, as lastUsed is never ahead of frame.
    std::erase_if(entries, [this](const auto& entry) { return frame - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
