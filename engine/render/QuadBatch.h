#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/GlApi.h"

namespace engine {

/// Coloured, textured triangles streamed to the GPU each draw: UI graphics, text and labels.
class QuadBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
        glm::vec2 uv;
    };

    explicit QuadBatch(const GlApi& gl);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Uploads and draws the triangles (three indices each) with the bound program and texture.
    void Draw(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

private:
    const GlApi& gl;
    GLuint vao = 0, vbo = 0, ibo = 0;
};

}  // namespace engine
