#pragma once

#include "engine/render/GlApi.h"
#include "engine/render/MeshData.h"

namespace engine {

/// A static lit mesh on the GPU (positions and normals), uploaded once.
class GpuMesh {
public:
    GpuMesh(const GlApi& gl, const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    const GlApi& gl;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
};

}  // namespace engine
