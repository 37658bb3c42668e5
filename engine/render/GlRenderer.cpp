#include "engine/render/GlRenderer.h"

namespace engine {

namespace {
// The bars beside a view narrower than the window: a deep slate that frames the game's light sky.
constexpr glm::vec3 kBackdrop{0.10f, 0.12f, 0.18f};
}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(const GlApi& gl, const std::filesystem::path& assetsRoot) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(gl, assetsRoot));
    if (!renderer->scene.Valid() || !renderer->ui.Valid() || !renderer->smoothing.Valid()) return nullptr;
    return renderer;
}

GlRenderer::GlRenderer(const GlApi& gl, const std::filesystem::path& assetsRoot)
    : gl(gl),
      fonts(assetsRoot),
      sprites(gl),
      texts(gl, fonts),
      scene(gl, texts),
      ui(gl, sprites, texts),
      smoothing(gl) {}

void GlRenderer::Render(World& world) {
    const Screen& screen = world.Screen();
    if (screen.width <= 0 || screen.height <= 0) return;  // minimised
    glm::ivec2 size{screen.width, screen.height};
    bool framed = origin != glm::ivec2(0) || framebuffer.x > size.x || framebuffer.y > size.y;
    // The view drawn into its own target, then smoothed into the window under the UI.
    bool smoothed = smoothing.Begin(size);
    if (!smoothed) PlaceView(size, framed);
    scene.Draw(world);
    if (smoothed) {
        smoothing.End();
        PlaceView(size, framed);
        smoothing.Draw();
    }
    ui.Draw(world);
    if (framed) gl.Disable(GL_SCISSOR_TEST);
    texts.EndFrame();
    // Unloaded sprites are rare; a look once a second is enough.
    if (++frames % 60 == 0) sprites.Sweep();
}

void GlRenderer::PlaceView(glm::ivec2 size, bool framed) {
    if (framed) {
        // Clears (the scene's own included) respect only the scissor, not the viewport.
        gl.Disable(GL_SCISSOR_TEST);
        gl.ClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(origin.x, origin.y, size.x, size.y);
    }
    gl.Viewport(origin.x, origin.y, size.x, size.y);
}

void GlRenderer::SetView(glm::ivec2 framebufferSize, glm::ivec2 viewOrigin) {
    framebuffer = framebufferSize;
    origin = viewOrigin;
}

}  // namespace engine
