#pragma once

#include <map>
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// GPU textures of sprite assets, made on first use, made again when the sprite's revision changes and
/// dropped once the sprite is unloaded.
class SpriteTextures {
public:
    explicit SpriteTextures(const GlApi& gl);

    /// The sprite's texture; a plain white one for null or an empty sprite.
    const Texture& Of(const std::shared_ptr<const Sprite>& sprite);
    const Texture& White() const { return white; }
    /// Forgets textures of sprites nothing holds any more.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        std::unique_ptr<Texture> texture;
        std::uint64_t revision = 0;
    };
    const GlApi& gl;
    Texture white;
    std::map<const Sprite*, Entry> entries;
};

}  // namespace engine
