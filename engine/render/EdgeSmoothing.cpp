/*
 * Redirects the 3D view into an offscreen target and later draws that target's colour texture
 * through a smoothing shader. The order for a frame is Begin, the view's own drawing, End, then
 * Draw, and the last two belong only to a Begin that returned true. The target is kept between
 * frames and rebuilt when the view's size changes.
 */
#include "engine/render/EdgeSmoothing.h"

#include "engine/core/Log.h"
#include "engine/render/ShaderSources.h"

namespace engine {

EdgeSmoothing::EdgeSmoothing(const GlApi& gl)
    : gl(gl), program(gl, "edge smoothing", shaders::fullScreenVertex, shaders::edgeSmoothingFragment) {
    // Draw uses no vertex buffers, but a desktop core context still refuses to draw without a
    // vertex array bound.
    gl.GenVertexArrays(1, &emptyVao);
}

EdgeSmoothing::~EdgeSmoothing() {
    Release();
    gl.DeleteVertexArrays(1, &emptyVao);
}

// Zeroing the names makes a second call harmless, and zeroing the size makes the next Begin build
// the target again.
void EdgeSmoothing::Release() {
    if (framebuffer) gl.DeleteFramebuffers(1, &framebuffer);
    if (colour) gl.DeleteTextures(1, &colour);
    if (depth) gl.DeleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
    size = glm::ivec2(0);
}

bool EdgeSmoothing::Begin(glm::ivec2 viewSize) {
    if (failed) return false;
    // Read before the offscreen target is bound, since End and the rebuild below both go back to
    // this binding. Calling Begin twice without End would record the offscreen target itself.
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    if (viewSize != size) {
        Release();
        gl.GenTextures(1, &colour);
        gl.BindTexture(GL_TEXTURE_2D, colour);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, viewSize.x, viewSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      nullptr);
        // Linear: the pass reads between texels to average four at once.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps reads past the border from picking up colours from the opposite side.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.GenRenderbuffers(1, &depth);
        gl.BindRenderbuffer(GL_RENDERBUFFER, depth);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, viewSize.x, viewSize.y);
        gl.GenFramebuffers(1, &framebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
        // Restored before the status is judged, so that after a failure the caller draws into the
        // window.
        gl.BindFramebuffer(GL_FRAMEBUFFER, GLuint(window));
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("renderer: no offscreen target for the 3D view (status 0x{:x}); edges stay unsmoothed",
                       status);
            Release();
            // Final for this object: later calls return at once, whatever the size, without trying
            // or logging again.
            failed = true;
            return false;
        }
        size = viewSize;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.Viewport(0, 0, size.x, size.y);
    return true;
}

void EdgeSmoothing::End() {
    gl.BindFramebuffer(GL_FRAMEBUFFER, GLuint(window));
}

void EdgeSmoothing::Draw() {
    // These states are not put back afterwards; drawing that needs depth, blending or culling must
    // enable them again.
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_BLEND);
    gl.Disable(GL_CULL_FACE);
    program.Use();
    program.Set("uScene", 0);
    // The step from one texel to the next in texture coordinates: for 800 x 600 it is (0.00125,
    // 0.00167).
    program.Set("uTexel", 1.0f / glm::vec2(size));
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, colour);
    gl.BindVertexArray(emptyVao);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.BindVertexArray(0);
}

}  // namespace engine
