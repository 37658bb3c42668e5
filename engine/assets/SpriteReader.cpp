/*
 * Turns PNG bytes into sprites in two stages: ReadSprite takes the size from the header and gives
 * the sprite a copy of the bytes, and Decode expands them to RGBA when Pixels or EditPixels needs
 * them. The held bytes also serve as the state: while they are there, pixels can be dropped and
 * rebuilt; once an edit or a failed decode clears them, nothing is decoded again.
 */
#include <climits>
#include <utility>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include "engine/assets/AssetReaders.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> ReadSprite(const std::string& bytes, std::string path, const std::string& source) {
    // stb_image takes the length as an int, so this check also covers the cast in Decode.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("{}: the image file is too large", source);
        return nullptr;
    }
    // Only the header is read here; the pixels wait until something draws them.
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &width, &height, &channels) ||
        width <= 0 || height <= 0) {
        Log::Error("{}: not a readable PNG image ({})", source, stbi_failure_reason());
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(path), width, height, bytes, source);
}

Sprite::Sprite(std::string path, int width, int height, std::string encoded, std::string source)
    : path(std::move(path)),
      width(width),
      height(height),
      encoded(std::move(encoded)),
      source(std::move(source)) {}

const std::vector<std::uint8_t>& Sprite::Pixels() const {
    if (!Decoded()) Decode();
    return pixels;
}

std::vector<std::uint8_t>& Sprite::EditPixels() {
    // Decoding has to come before the bytes are cleared, or the image would be lost.
    if (!Decoded()) Decode();
    // Edited pixels are the only copy.
    encoded.clear();
    return pixels;
}

void Sprite::ReleasePixels() const {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // Pointers into the old pixels end here.
    if (!encoded.empty()) std::vector<std::uint8_t>().swap(pixels);
}

void Sprite::Decode() const {
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                                             static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    // The size was published from the header, so a decode of any other size is refused rather than
    // leaving width and height at odds with the buffer.
    if (!decoded || w != width || h != height) {
        Log::Error("{}: not a readable PNG image ({})", source,
                   decoded ? "its size differs from its header" : stbi_failure_reason());
        stbi_image_free(decoded);
        // One error line: the bytes are not tried again.
        encoded.clear();
        return;
    }
    // The load asked for 4 channels whatever the file has, so a 2 x 3 image gives 24 bytes.
    pixels.assign(decoded, decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(decoded);
}

}  // namespace engine
