/*
 * Draws the main camera's view of the world into whatever target and viewport are current. Draw
 * clears, then goes through solid meshes, sky, see-through meshes, foot shadows and world-space
 * labels, and that order matters because the later steps blend over the earlier ones and test
 * against their depth. Mesh drawing relies on the toon program being in use with its per-frame
 * uniforms set, shadows and labels on the textured one. Part meshes of figures are built on first
 * use and kept for later frames.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSources.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The light comes from above, a little from the left and from behind a camera that looks along +z.
const glm::vec3 kLightDirection = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
// Used for the sky alone: the sun stands ahead of a camera looking along +z, while the meshes are
// lit by kLightDirection from behind it.
const glm::vec3 kSunDirection = glm::normalize(glm::vec3(0.35f, 0.28f, 1.0f));
constexpr float kFogStart = 45, kFogEnd = 170;
const glm::vec4 kNoCameraColor{0.08f, 0.09f, 0.12f, 1};

// Takes a null material too. The property is looked up first because GetColor answers black for a
// missing one, which would hide the fallback.
glm::vec4 ColorOr(const Material* m, const char* property, glm::vec4 fallback) {
    return m && m->HasProperty(property) ? m->GetColor(property) : fallback;
}

// A round shadow that fades out toward its edge.
std::vector<std::uint8_t> ShadowPixels(int size) {
    // Starts all zero and only alpha is written below, so the colour stays black.
    std::vector<std::uint8_t> pixels(std::size_t(size * size) * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres mapped to -1..1 across the image; the corners lie more than 1 from the
            // middle and fade to 0.
            glm::vec2 d = (glm::vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f;
            float fade = glm::clamp(1 - glm::length(d), 0.0f, 1.0f);
            // A smooth step with no visible rim: fade 0.5 gives 0.25 * 2 = 0.5, stored as 127.
            pixels[std::size_t(y * size + x) * 4 + 3] = std::uint8_t(255 * fade * fade * (3 - 2 * fade));
        }
    return pixels;
}

// The numbers must match the order in which the constructor fills `shapes`. Model has no shape of
// its own; DrawRenderer handles it before coming here.
int ShapeIndex(MeshRenderer::MeshKind kind) {
    switch (kind) {
        case MeshRenderer::MeshKind::Box:
            return 0;
        case MeshRenderer::MeshKind::Cylinder:
            return 1;
        case MeshRenderer::MeshKind::Sphere:
            return 2;
        case MeshRenderer::MeshKind::Quad:
            return 3;
        case MeshRenderer::MeshKind::Model:
            break;
    }
    return 0;
}

// Whether a label's local x runs leftwards and its y downwards on screen (seen from behind, or turned
// over): its text is then drawn mirrored along that axis so that it reads from the camera's side.
glm::bvec2 MirroredOnScreen(const glm::mat4& labelToClip) {
    // Projects the label's origin and a point a short way along each local axis, then compares
    // their screen positions.
    glm::vec4 origin = labelToClip * glm::vec4(0, 0, 0, 1);
    glm::vec4 right = labelToClip * glm::vec4(0.01f, 0, 0, 1);
    glm::vec4 up = labelToClip * glm::vec4(0, 0.01f, 0, 1);
    // Points at or behind the camera plane have no meaningful screen position after the division
    // by w, so the label is left as it is.
    if (origin.w <= 0 || right.w <= 0 || up.w <= 0) return {false, false};
    glm::vec2 o = glm::vec2(origin) / origin.w;
    return {right.x / right.w < o.x, up.y / up.w < o.y};
}

}  // namespace

SceneRenderer::SceneRenderer(const GlApi& gl, TextTextures& texts)
    : gl(gl),
      texts(texts),
      toon(gl, "toon", shaders::toonVertex, shaders::toonFragment),
      sky(gl, "sky", shaders::skyVertex, shaders::skyFragment),
      textured(gl, "label", shaders::texturedVertex, shaders::texturedFragment),
      labels(gl),
      shadow(gl, 64, 64, ShadowPixels(64).data()),
      plainFigure(CharacterFigure::Plain()) {
    shapes[0] = std::make_unique<GpuMesh>(gl, MeshData::Box());
    shapes[1] = std::make_unique<GpuMesh>(gl, MeshData::Cylinder());
    shapes[2] = std::make_unique<GpuMesh>(gl, MeshData::Sphere());
    shapes[3] = std::make_unique<GpuMesh>(gl, MeshData::Quad());
    // Core profile contexts refuse to draw without a vertex array bound, even when no attributes
    // are read, as for the sky.
    gl.GenVertexArrays(1, &emptyVao);
}

SceneRenderer::~SceneRenderer() {
    gl.DeleteVertexArrays(1, &emptyVao);
}

bool SceneRenderer::Valid() const {
    return toon.Valid() && sky.Valid() && textured.Valid();
}

// Colours a material leaves out are derived from those it has, so one "_Color" is enough for a
// whole sky. With no material the top is (0.30, 0.55, 0.95), the horizon, 55% of the way to white,
// about (0.69, 0.80, 0.98), and the bottom 0.85 times that. The order matters: horizon needs top,
// bottom needs horizon.
SceneRenderer::SkyColors SceneRenderer::SkyOf(const Material* m) {
    SkyColors c;
    c.top = ColorOr(m, "_TopColor", ColorOr(m, "_Color", ColorOr(m, "_Tint", {0.30f, 0.55f, 0.95f, 1})));
    c.horizon = ColorOr(m, "_HorizonColor", glm::mix(c.top, glm::vec4(1), 0.55f));
    c.bottom = ColorOr(m, "_BottomColor", c.horizon * 0.85f);
    c.sun = ColorOr(m, "_SunColor", {1, 0.95f, 0.8f, 0.6f});
    return c;
}

void SceneRenderer::Draw(World& world) {
    Camera* camera = Camera::Main(world);
    if (!camera) {
        gl.ClearColor(kNoCameraColor.r, kNoCameraColor.g, kNoCameraColor.b, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    RenderSettings* settings = RenderSettings::Of(world);
    const Material* skyMaterial = settings ? settings->skybox.get() : nullptr;
    bool drawSky = camera->clearFlags == Camera::ClearFlags::Skybox && skyMaterial;
    SkyColors colors = SkyOf(skyMaterial);
    // The fog takes the colour of what lies behind the meshes, the horizon or the clear colour, so
    // that distant ones blend into it.
    View view{camera->ProjectionMatrix() * camera->ViewMatrix(), camera->GetTransform().Position(),
              drawSky ? glm::vec4(glm::vec3(colors.horizon), 0.85f)
                      : glm::vec4(glm::vec3(camera->clearColor), 0.6f)};

    glm::vec4 clear = camera->clearColor;
    gl.ClearColor(clear.r, clear.g, clear.b, 1);
    // glClear obeys the depth mask; with it off, the old depths would survive the clear.
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    gl.Enable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky through, as its depth equals the cleared value.
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CCW);
    gl.Disable(GL_BLEND);
    toon.Use();
    toon.Set("uViewProjection", view.viewProjection);
    toon.Set("uLightDirection", kLightDirection);
    toon.Set("uCameraPosition", view.cameraPosition);
    toon.Set("uFogColor", view.fogColor);
    toon.Set("uFogRange", glm::vec4(kFogStart, kFogEnd, 0, 0));

    // With their distance from the camera.
    std::vector<std::pair<float, MeshRenderer*>> renderers;
    // Distance is taken to the object's origin, so large or overlapping meshes are ordered only
    // roughly.
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
        if (r->IsActiveAndEnabled())
            renderers.emplace_back(glm::length(r->GetTransform().Position() - view.cameraPosition), r);
    // Compares distances alone; being stable, it keeps equally distant renderers in their present
    // order.
    auto sortBy = [&renderers](auto order) {
        std::stable_sort(renderers.begin(), renderers.end(),
                         [&order](const auto& a, const auto& b) { return order(a.first, b.first); });
    };
    // Solid meshes near to far, so that the depth test spares the shading of what they hide.
    sortBy(std::less<float>());
    // Both passes walk the whole list, and DrawRenderer skips what belongs to the other one.
    for (auto& [distance, r] : renderers) DrawRenderer(*r, false);
    // The sky only where no solid mesh covers it.
    if (drawSky) {
        DrawSky(*camera, view, colors);
        // DrawSky switched the program and culling. The uniforms set above belong to the toon
        // program and are still there, so using it again is enough.
        toon.Use();
        gl.Enable(GL_CULL_FACE);
    }

    // See-through materials after the solid ones and the sky, far to near, without writing depth.
    sortBy(std::greater<float>());
    gl.Enable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.DepthMask(GL_FALSE);
    for (auto& [distance, r] : renderers) DrawRenderer(*r, true);

    // Labels can be seen from behind, and must not be culled there.
    gl.Disable(GL_CULL_FACE);
    textured.Use();
    textured.Set("uTexture", 0);
    gl.ActiveTexture(GL_TEXTURE0);
    // Depth testing is still on, so nearer solid meshes hide the shadows and labels behind them.
    for (auto& [distance, r] : renderers)
        if (r->mesh == MeshRenderer::MeshKind::Model) DrawFootShadow(*r, view);
    for (Text* t : world.FindObjectsOfType<Text>())
        if (t->worldSpace && t->IsActiveAndEnabled()) DrawLabel(*t, view);
    // Writing depth is restored for whoever clears or draws next, and the depth test goes off.
    // Blending stays on and culling off.
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawSky(const Camera& camera, const View& view, const SkyColors& colors) {
    // On the far plane: it passes the depth test exactly where the clear value is left.
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_BLEND);
    sky.Use();
    sky.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    sky.Set("uCameraPosition", camera.GetTransform().Position());
    sky.Set("uTop", colors.top);
    sky.Set("uHorizon", colors.horizon);
    sky.Set("uBottom", colors.bottom);
    sky.Set("uSun", colors.sun);
    sky.Set("uSunDirection", kSunDirection);
    gl.BindVertexArray(emptyVao);
    // One triangle with no vertex data: the vertex shader has only the vertex number to place it
    // by.
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.BindVertexArray(0);
}

void SceneRenderer::DrawRenderer(MeshRenderer& renderer, bool transparentPass) {
    // The shared pointer returned here ends with the line; the renderer's own list keeps the
    // material alive during the draw.
    const Material* material = renderer.SharedMaterial().get();
    glm::vec4 color = ColorOr(material, "_Color", {0.8f, 0.8f, 0.8f, 1});
    // Lets each renderer through in just one of the two passes: alpha 1 in the solid one, alpha
    // 0.5 in the see-through one. For a figure the material's colour decides only this, since its
    // parts bring their own.
    if ((color.a < 0.999f) != transparentPass) return;
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    if (renderer.mesh != MeshRenderer::MeshKind::Model) {
        DrawShape(renderer.mesh, model, material, color);
        return;
    }
    // The animator may sit on a parent of the object that holds the renderer.
    const Animator* animator = renderer.Owner().GetComponentInParent<Animator>();
    const AnimatorController::State* state = animator ? animator->CurrentState() : nullptr;
    // Without an animator the figure runs on the world's clock, and without a state it is posed
    // with an empty clip name.
    double seconds = animator ? animator->StateTime() : renderer.GetWorld().GetTime().time;
    const CharacterFigure& figure = renderer.model ? *renderer.model : *plainFigure;
    for (const CharacterFigure::Placed& placed : figure.Pose(state ? state->clip : "", seconds))
        DrawMesh(FigureMesh(*placed.part), model * placed.transform, nullptr, placed.part->color);
}

const GpuMesh& SceneRenderer::FigureMesh(const CharacterFigure::Part& part) {
    // Colour is not in the key, so parts that differ only in colour share a mesh. Sizes are
    // compared exactly.
    auto key = std::make_tuple(int(part.shape), part.size.x, part.size.y, part.size.z, part.roundness);
    // A new key gets a null pointer first, which the next line fills; the reference lets it do so
    // in place.
    std::unique_ptr<GpuMesh>& mesh = figureMeshes[key];
    if (!mesh) mesh = std::make_unique<GpuMesh>(gl, part.Mesh());
    return *mesh;
}

void SceneRenderer::DrawShape(MeshRenderer::MeshKind kind, const glm::mat4& model, const Material* material,
                              glm::vec4 tint) {
    // The quad is seen from both sides.
    if (kind == MeshRenderer::MeshKind::Quad) gl.Disable(GL_CULL_FACE);
    DrawMesh(*shapes[std::size_t(ShapeIndex(kind))], model, material, tint);
    // Back on at once, because the meshes that follow in either pass count on culling.
    if (kind == MeshRenderer::MeshKind::Quad) gl.Enable(GL_CULL_FACE);
}

void SceneRenderer::DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const Material* material,
                             glm::vec4 tint) {
    toon.Set("uModel", model);
    // The inverse transpose keeps normals square to the surface when the model is scaled unevenly.
    toon.Set("uNormalMatrix", glm::transpose(glm::inverse(model)));
    toon.Set("uColor", tint);
    // Without a highlight colour the tint goes a quarter of the way to white: 0.8 becomes 0.85.
    // Figure parts pass no material and so get both fallbacks.
    toon.Set("uHighlight", ColorOr(material, "_HighlightColor",
                                   glm::vec4(glm::mix(glm::vec3(tint), glm::vec3(1), 0.25f), 1)));
    toon.Set("uRim", ColorOr(material, "_RimColor", glm::vec4(1, 1, 1, 0.3f)));
    mesh.Draw();
}

void SceneRenderer::DrawFootShadow(const MeshRenderer& model, const View& view) {
    // Flat on the ground plane of the model's feet, turned with the model, a little above to win
    // the depth test against the surface it stands on.
    const Transform& t = model.GetTransform();
    glm::mat4 place = glm::translate(glm::mat4(1), t.Position() + glm::vec3(0, 0.02f, 0));
    // Only the turn about y is used, so a leaning model still has a level shadow.
    place = place * glm::mat4_cast(glm::quat(glm::vec3(0, glm::radians(t.EulerAngles().y), 0)));
    glm::vec3 scale = t.LossyScale();
    glm::vec4 color{0.05f, 0.07f, 0.2f, 0.35f};
    // The scale goes into the corners because `place` holds none: at scale 1 the shadow is 0.9
    // wide and 0.8 deep.
    std::vector<QuadBatch::Vertex> vertices{{{-0.45f * scale.x, 0, -0.4f * scale.z}, color, {0, 0}},
                                            {{0.45f * scale.x, 0, -0.4f * scale.z}, color, {1, 0}},
                                            {{0.45f * scale.x, 0, 0.4f * scale.z}, color, {1, 1}},
                                            {{-0.45f * scale.x, 0, 0.4f * scale.z}, color, {0, 1}}};
    textured.Set("uMatrix", view.viewProjection * place);
    shadow.Bind();
    labels.Draw(vertices, {0, 1, 2, 0, 2, 3});
}

void SceneRenderer::DrawLabel(Text& text, const View& view) {
    // Rasterised at a fixed detail per font size unit, then sized in world units.
    constexpr float kPixelsPerUnit = 4;
    // Font size 20 is drawn at 80 pixels; 1 is raised to 8 and 100 is cut to 256, which bounds the
    // texture's size.
    int pixels = std::clamp(int(std::lround(float(text.fontSize) * kPixelsPerUnit)), 8, 256);
    const Texture* texture =
        texts.Get(text.text, text.font, pixels, 0, TextTextures::AlignOf(text.alignment));
    if (!texture) return;
    // Divides by the clamped pixel size, so clamping changes sharpness and not the size in the
    // world. With characterSize 0.1, font size 20 gives 2 / 80 = 0.025 units per pixel.
    float worldPerPixel = text.characterSize * float(text.fontSize) / float(pixels);
    glm::vec2 size = glm::vec2(texture->Width(), texture->Height()) * worldPerPixel;
    // Alignment counts through a 3 by 3 grid, row by row: 4 is column 1, row 1, the centre.
    int column = int(text.alignment) % 3, row = int(text.alignment) / 3;
    // Column 0 starts at the origin and column 2 ends there; row 0 hangs below the origin and row
    // 2 stands on it.
    glm::vec2 min{-size.x * 0.5f * float(column), -size.y + size.y * 0.5f * float(row)};
    glm::vec4 color = text.Color();
    glm::mat4 matrix = view.viewProjection * text.GetTransform().LocalToWorld();
    glm::bvec2 mirror = MirroredOnScreen(matrix);
    // Mirroring swaps texture coordinates and leaves the corners in place: with mirror.x the left
    // edge reads u = 1 and the right edge u = 0.
    float u0 = mirror.x ? 1.0f : 0.0f, v0 = mirror.y ? 1.0f : 0.0f;
    std::vector<QuadBatch::Vertex> vertices{{{min.x, min.y, 0}, color, {u0, v0}},
                                            {{min.x + size.x, min.y, 0}, color, {1 - u0, v0}},
                                            {{min.x + size.x, min.y + size.y, 0}, color, {1 - u0, 1 - v0}},
                                            {{min.x, min.y + size.y, 0}, color, {u0, 1 - v0}}};
    textured.Set("uMatrix", matrix);
    texture->Bind();
    labels.Draw(vertices, {0, 1, 2, 0, 2, 3});
}

}  // namespace engine
