#include "engine/render/GlRenderer.h"

namespace engine {

std::unique_ptr<GlRenderer> GlRenderer::Create(const GlApi& gl, const std::filesystem::path& assetsRoot) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(gl, assetsRoot));
    if (!renderer->scene.Valid() || !renderer->ui.Valid()) return nullptr;
    return renderer;
}

GlRenderer::GlRenderer(const GlApi& gl, const std::filesystem::path& assetsRoot)
    : gl(gl), fonts(assetsRoot), sprites(gl), texts(gl, fonts), scene(gl, texts), ui(gl, sprites, texts) {}

void GlRenderer::Render(World& world) {
    const Screen& screen = world.Screen();
    if (screen.width <= 0 || screen.height <= 0) return;  // minimised
    gl.Viewport(0, 0, screen.width, screen.height);
    scene.Draw(world);
    ui.Draw(world);
    texts.EndFrame();
    // Unloaded sprites are rare; a look once a second is enough.
    if (++frames % 60 == 0) sprites.Sweep();
}

}  // namespace engine
