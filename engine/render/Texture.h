#pragma once

#include <cstdint>

#include "engine/render/GlApi.h"

namespace engine {

/// An RGBA texture (8 bits per channel, rows from the top), filtered linearly with mipmaps.
class Texture {
public:
    Texture(const GlApi& gl, int width, int height, const std::uint8_t* rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Bind() const;
    int Width() const { return width; }
    int Height() const { return height; }

private:
    const GlApi& gl;
    GLuint id = 0;
    int width, height;
};

}  // namespace engine
