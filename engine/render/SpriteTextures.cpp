#include "engine/render/SpriteTextures.h"

namespace engine {

namespace {
constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
}

SpriteTextures::SpriteTextures(const GlApi& gl) : gl(gl), white(gl, 1, 1, kWhite) {}

const Texture& SpriteTextures::Of(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) return white;
    auto it = entries.find(sprite.get());
    // A new sprite at the address of an unloaded one replaces the old entry.
    if (it != entries.end() && !it->second.sprite.expired() && it->second.revision == sprite->revision)
        return *it->second.texture;
    if (sprite->width <= 0 || sprite->height <= 0 ||
        sprite->Pixels().size() < std::size_t(sprite->width) * std::size_t(sprite->height) * 4)
        return white;
    Entry entry{sprite, std::make_unique<Texture>(gl, sprite->width, sprite->height, sprite->Pixels().data()),
                sprite->revision};
    // The texture holds the pixels now.
    sprite->ReleasePixels();
    return *entries.insert_or_assign(sprite.get(), std::move(entry)).first->second.texture;
}

void SpriteTextures::Sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.sprite.expired(); });
}

}  // namespace engine
