#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/CharacterFigure.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextTextures.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Material;
class Text;
class World;

/// Draws the 3D view of the main camera: the sky (or the clear colour), every active mesh renderer
/// with its material's toon colours, character figures posed by their animators (with a soft shadow
/// at their feet), and world-space labels.
/// Without a main camera the view is cleared to a neutral dark colour.
class SceneRenderer {
public:
    SceneRenderer(const GlApi& gl, TextTextures& texts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool Valid() const;
    void Draw(World& world);

    /// The sky colours a sky material gives (top, horizon, bottom, sun), with fallbacks for the ones
    /// it lacks; also the fog colour of the scene.
    struct SkyColors {
        glm::vec4 top, horizon, bottom, sun;
    };
    static SkyColors SkyOf(const Material* sky);

private:
    struct View {
        glm::mat4 viewProjection;
        glm::vec3 cameraPosition;
        glm::vec4 fogColor;
    };
    void DrawSky(const Camera& camera, const View& view, const SkyColors& colors);
    void DrawRenderer(MeshRenderer& renderer, bool transparentPass);
    void DrawShape(MeshRenderer::MeshKind kind, const glm::mat4& model, const Material* material,
                   glm::vec4 tint);
    void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const Material* material, glm::vec4 tint);
    /// The mesh of a figure part, made on first use and kept for every part of the same shape and size.
    const GpuMesh& FigureMesh(const CharacterFigure::Part& part);
    void DrawLabel(Text& text, const View& view);
    void DrawFootShadow(const MeshRenderer& model, const View& view);

    const GlApi& gl;
    TextTextures& texts;
    ShaderProgram toon;
    ShaderProgram sky;
    ShaderProgram textured;
    std::array<std::unique_ptr<GpuMesh>, 4> shapes;
    QuadBatch labels;
    Texture shadow;
    GLuint emptyVao = 0;
    std::shared_ptr<const CharacterFigure> plainFigure;
    std::map<std::tuple<int, float, float, float, float>, std::unique_ptr<GpuMesh>> figureMeshes;
};

}  // namespace engine
