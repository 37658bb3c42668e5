#include <climits>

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
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("{}: the image file is too large", source);
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("{}: not a readable PNG image ({})", source, stbi_failure_reason());
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::move(path);
    sprite->width = width;
    sprite->height = height;
    sprite->pixels.assign(pixels,
                          pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return sprite;
}

}  // namespace engine
