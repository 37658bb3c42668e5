/*
 * Uploads a CPU mesh into two buffers and draws it as indexed triangles. The constructor records
 * the attribute layout and the index buffer in a vertex array, so Draw only has to bind that; the
 * caller binds the program and sets its uniforms first.
 */
#include "engine/render/GpuMesh.h"

#include <cstddef>

#include "engine/render/ShaderProgram.h"

namespace engine {

GpuMesh::GpuMesh(const GlApi& gl, const MeshData& data) : gl(gl), count(GLsizei(data.indices.size())) {
    using Vertex = MeshData::Vertex;
    gl.GenVertexArrays(1, &vao);
    gl.BindVertexArray(vao);
    gl.GenBuffers(1, &vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                  GL_STATIC_DRAW);
    gl.GenBuffers(1, &ibo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(data.indices[0])),
                  data.indices.data(), GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(ShaderProgram::Position);
    gl.VertexAttribPointer(ShaderProgram::Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                           reinterpret_cast<const void*>(offsetof(Vertex, position)));
    gl.EnableVertexAttribArray(ShaderProgram::Normal);
    gl.VertexAttribPointer(ShaderProgram::Normal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                           reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    // The index buffer binding is part of the vertex array, so unbinding keeps later buffer
    // bindings elsewhere from replacing it.
    gl.BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    gl.DeleteBuffers(1, &ibo);
    gl.DeleteBuffers(1, &vbo);
    gl.DeleteVertexArrays(1, &vao);
}

void GpuMesh::Draw() const {
    gl.BindVertexArray(vao);
    // The type must match the 16-bit indices of MeshData; the null pointer means offset 0 in the
    // index buffer.
    gl.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    gl.BindVertexArray(0);
}

}  // namespace engine
