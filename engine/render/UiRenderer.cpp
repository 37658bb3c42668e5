/*
 * Draws the graphics of the root canvases as blended, textured triangles in screen pixels, with y
 * going up. Draw sets the GL state and the matrix once, then sends each graphic to DrawMesh or
 * DrawText; depth testing is off, so later graphics cover earlier ones. Both paths refill the
 * shared `vertices` and `indices` lists just before each batch draw, so nothing in them lasts from
 * one draw to the next.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/ShaderSources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

UiRenderer::UiRenderer(const GlApi& gl, SpriteTextures& sprites, TextTextures& texts)
    : gl(gl),
      sprites(sprites),
      texts(texts),
      program(gl, "ui", shaders::texturedVertex, shaders::texturedFragment),
      batch(gl) {}

void UiRenderer::Draw(World& world) {
    glm::vec2 screen = world.Screen().Size();
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Alpha has its own factors so that the target gathers coverage: half-transparent over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("uMatrix", glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f));
    program.Set("uTexture", 0);
    gl.ActiveTexture(GL_TEXTURE0);
    for (Canvas* canvas : Canvas::RootCanvases(world)) {
        float scale = canvas->ScaleFactor();
        for (Graphic* graphic : canvas->Graphics()) {
            if (auto* mesh = dynamic_cast<MeshGraphic*>(graphic))
                DrawMesh(*mesh, scale);
            else if (auto* text = dynamic_cast<Text*>(graphic); text && !text->worldSpace)
                DrawText(*text, scale);
        }
    }
    // Only blending is switched back; depth testing and face culling stay off for whatever draws
    // next.
    gl.Disable(GL_BLEND);
}

void UiRenderer::DrawMesh(MeshGraphic& graphic, float canvasScale) {
    auto* rect = dynamic_cast<const RectTransform*>(&graphic.GetTransform());
    glm::vec4 tint = graphic.Color() * ButtonTint(graphic);
    if (!rect || tint.a <= 0) return;
    const VertexHelper& mesh = graphic.GetMesh();
    vertices.clear();
    indices.clear();
    // Canvas units times the canvas scale are screen pixels, the unit uMatrix expects.
    for (const VertexHelper::Vertex& v : mesh.Vertices())
        vertices.push_back(
            {glm::vec3(rect->LocalToCanvas(v.position) * canvasScale, 0), v.color * tint, v.uv});
    for (int i : mesh.Indices()) indices.push_back(std::uint32_t(i));
    auto* image = dynamic_cast<const Image*>(&graphic);
    // A mesh that is not an image gets the white texture, so its vertex colours show unchanged.
    sprites.Of(image ? image->GetSprite() : nullptr).Bind();
    batch.Draw(vertices, indices);
}

void UiRenderer::DrawText(Text& text, float canvasScale) {
    auto* rect = dynamic_cast<const RectTransform*>(&text.GetTransform());
    glm::vec4 color = text.Color() * ButtonTint(text);
    if (!rect || color.a <= 0 || text.text.empty()) return;
    Rect screen = rect->ScreenRect();
    Rect local = rect->LocalRect();
    // Rasterised at the canvas's scale only; the rectangles' own scales (pop-ins, pressed buttons)
    // stretch the drawn texture, so that animating them does not rasterise the text again.
    float scale = local.size.x > 0 ? screen.size.x / local.size.x : canvasScale;
    // Example: a canvas scale of 2 with the rectangle shrunk to 0.9 gives a scale of 1.8 and a
    // stretch of 0.9.
    float stretch = canvasScale > 0 ? scale / canvasScale : 1;
    int pixels = int(std::lround(float(text.fontSize) * canvasScale));
    // At least 1, because a wrap width of 0 would mean no wrapping at all.
    int wrap = std::max(1, int(std::floor(local.size.x * canvasScale)));
    const Texture* texture =
        texts.Get(text.text, text.font, pixels, wrap, TextTextures::AlignOf(text.alignment));
    if (!texture) return;
    glm::vec2 size = glm::vec2(texture->Width(), texture->Height()) * stretch;
    // Alignments count left to right, then top to bottom: value 5 is column 2, row 1, so right and
    // middle.
    int column = int(text.alignment) % 3, row = int(text.alignment) / 3;
    // Each column step adds half the free width: text 40 wide in a rectangle of 100 starts at 0,
    // 30 or 60. Rows go down from the top edge in the same way. Text larger than the rectangle
    // makes the free space negative and sticks out, evenly on both sides when centred.
    glm::vec2 min{screen.min.x + (screen.size.x - size.x) * 0.5f * float(column),
                  screen.Max().y - size.y - (screen.size.y - size.y) * 0.5f * float(row)};
    // Whole pixels keep unscaled text sharp.
    if (std::abs(stretch - 1) < 1e-3f) min = glm::round(min);
    if (float width = text.outlineWidth * canvasScale * stretch; width > 0) {
        // The glyphs drawn eight times around their place make the outline.
        glm::vec4 outline{glm::vec3(text.outlineColor), text.outlineColor.a * color.a};
        for (int i = 0; i < 8; ++i) {
            float angle = float(i) * glm::quarter_pi<float>();
            DrawTexture(*texture, min + width * glm::vec2(std::cos(angle), std::sin(angle)), size, outline);
        }
    } else if (glm::dot(glm::vec3(color), glm::vec3(0.3f, 0.59f, 0.11f)) > 0.6f) {
        // Light text gets a soft drop shadow so that it reads over the sky and bright panels.
        float drop = std::max(1.0f, std::round(float(pixels) * 0.06f)) * stretch;
        // Down is negative y here. Text 30 pixels high drops by round(1.8) = 2 pixels, times the
        // stretch.
        DrawTexture(*texture, min + glm::vec2(0, -drop), size, {0.1f, 0.1f, 0.2f, color.a * 0.35f});
    }
    // Drawn last, so the text lies over its outline or shadow.
    DrawTexture(*texture, min, size, color);
}

void UiRenderer::DrawTexture(const Texture& texture, glm::vec2 min, glm::vec2 size, glm::vec4 color) {
    // Corners run counter-clockwise from the bottom left, with v = 0 at the bottom;
    // texturedFragment turns v over to match the texture's rows.
    vertices = {{{min.x, min.y, 0}, color, {0, 0}},
                {{min.x + size.x, min.y, 0}, color, {1, 0}},
                {{min.x + size.x, min.y + size.y, 0}, color, {1, 1}},
                {{min.x, min.y + size.y, 0}, color, {0, 1}}};
    indices = {0, 1, 2, 0, 2, 3};
    texture.Bind();
    batch.Draw(vertices, indices);
}

}  // namespace engine
