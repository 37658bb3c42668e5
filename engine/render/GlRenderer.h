#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/EdgeSmoothing.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextTextures.h"
#include "engine/render/UiRenderer.h"

namespace engine {

/// The desktop (and device) renderer of a world: the main camera's 3D view with its edges smoothed,
/// then the UI canvases, into the current GL framebuffer at the world's screen size. Where the view covers
/// only part of the framebuffer, the rest is cleared to a dark backdrop. Made after the GL context is current
/// and destroyed before it goes.
class GlRenderer : public FrameRenderer {
public:
    /// Null, after error lines, when a shader does not build on this context.
    static std::unique_ptr<GlRenderer> Create(const GlApi& gl, const std::filesystem::path& assetsRoot);

    void Render(World& world) override;
    /// The framebuffer's size and where in it the view (the world's screen) lies, bottom left origin.
    void SetView(glm::ivec2 framebufferSize, glm::ivec2 viewOrigin);

private:
    GlRenderer(const GlApi& gl, const std::filesystem::path& assetsRoot);
    /// The window's viewport over the view, with the backdrop around it when it covers only a part.
    void PlaceView(glm::ivec2 size, bool framed);

    const GlApi& gl;
    FontLibrary fonts;
    SpriteTextures sprites;
    TextTextures texts;
    SceneRenderer scene;
    UiRenderer ui;
    EdgeSmoothing smoothing;
    std::uint64_t frames = 0;
    glm::ivec2 framebuffer{0};
    glm::ivec2 origin{0};
};

}  // namespace engine
