#pragma once

#include <glm/glm.hpp>

#include "engine/render/GlApi.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

/// Smooth edges for the 3D view without multisampling's fourfold buffers: the view is drawn into a
/// target of its own (colour texture and depth), then copied into the window by one full-screen pass
/// that blends each pixel on a contrast edge with its neighbours along that edge. Pixels away from
/// edges are copied unchanged.
class EdgeSmoothing {
public:
    explicit EdgeSmoothing(const GlApi& gl);
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;
    bool Valid() const { return program.Valid(); }

    /// Makes the view's target current (made or resized to `size`), with a viewport over all of it.
    /// False, after an error line the first time, when the driver cannot give the target: the view
    /// is then drawn straight into the window, unsmoothed.
    bool Begin(glm::ivec2 size);
    /// Back to the window's framebuffer.
    void End();
    /// The view drawn last, smoothed, over the current viewport.
    void Draw();

private:
    void Release();

    const GlApi& gl;
    ShaderProgram program;
    GLuint framebuffer = 0, colour = 0, depth = 0, emptyVao = 0;
    GLint window = 0;
    glm::ivec2 size{0};
    bool failed = false;
};

}  // namespace engine
