/*
 * Streams coloured, textured triangles through one pair of buffers. The constructor stores the
 * vertex layout in a vertex array once; each Draw with indices then replaces the contents of both
 * buffers and issues a single call. Blending and depth state are left as the caller set them.
 */
#include "engine/render/QuadBatch.h"

#include <cstddef>

#include "engine/render/ShaderProgram.h"

namespace engine {

QuadBatch::QuadBatch(const GlApi& gl) : gl(gl) {
    gl.GenVertexArrays(1, &vao);
    gl.BindVertexArray(vao);
    gl.GenBuffers(1, &vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
    gl.GenBuffers(1, &ibo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
        gl.EnableVertexAttribArray(index);
        gl.VertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                               reinterpret_cast<const void*>(offset));
    };
    attribute(ShaderProgram::Position, 3, offsetof(Vertex, position));
    attribute(ShaderProgram::Color, 4, offsetof(Vertex, color));
    attribute(ShaderProgram::TexCoord, 2, offsetof(Vertex, uv));
    gl.BindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    gl.DeleteBuffers(1, &ibo);
    gl.DeleteBuffers(1, &vbo);
    gl.DeleteVertexArrays(1, &vao);
}

void QuadBatch::Draw(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    if (indices.empty()) return;
    gl.BindVertexArray(vao);
    // The array buffer binding is not part of the vertex array, so it is bound again for the
    // upload; the index buffer came back with the vertex array.
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
    // Respecifying the whole buffer lets the driver hand out new storage instead of waiting for an
    // earlier draw.
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                  GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                  GL_STREAM_DRAW);
    gl.DrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    gl.BindVertexArray(0);
}

}  // namespace engine
