/*
 * Owns one GL texture from upload to deletion, so the context must outlive the object.
 * Construction leaves the new texture bound to the active unit, in place of the previous one.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(const GlApi& gl, int width, int height, const std::uint8_t* rgba)
    : gl(gl), width(width), height(height) {
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl.GenerateMipmap(GL_TEXTURE_2D);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from blending the opposite edge into the border.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    gl.DeleteTextures(1, &id);
}

void Texture::Bind() const {
    gl.BindTexture(GL_TEXTURE_2D, id);
}

}  // namespace engine
