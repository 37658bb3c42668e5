#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextTextures.h"

namespace engine {

class Canvas;
class MeshGraphic;
class Text;
class World;

/// Draws the screen-overlay canvases over the 3D view in their draw order: mesh graphics (images
/// with their sprite, tint and fill, and meshes built by components) and texts (with their outline
/// or shadow), each scaled from the canvas's reference resolution to the screen, with the
/// rectangles' scales (pressed buttons) and the graphics' alpha applied; a button's graphics take its
/// state's tint (held, not interactable).
class UiRenderer {
public:
    UiRenderer(const GlApi& gl, SpriteTextures& sprites, TextTextures& texts);
    bool Valid() const { return program.Valid(); }
    void Draw(World& world);

private:
    void DrawMesh(MeshGraphic& graphic, float canvasScale);
    void DrawText(Text& text, float canvasScale);
    void DrawTexture(const Texture& texture, glm::vec2 min, glm::vec2 size, glm::vec4 color);

    const GlApi& gl;
    SpriteTextures& sprites;
    TextTextures& texts;
    ShaderProgram program;
    QuadBatch batch;
    std::vector<QuadBatch::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
