#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

/// The mesh of a UI graphic as it is built: vertices in the graphic's local rect units (relative to
/// its pivot) with a colour and a texture coordinate, and a triangle list of vertex indices.
class VertexHelper {
public:
    struct Vertex {
        glm::vec2 position{0};
        glm::vec4 color{1};
        glm::vec2 uv{0};
    };

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Returns the new vertex's index.
    int AddVert(glm::vec2 position, glm::vec4 color = glm::vec4(1), glm::vec2 uv = glm::vec2(0));
    /// A triangle of three added vertices; one naming a vertex that does not exist is logged and dropped.
    void AddTriangle(int a, int b, int c);
    /// Two triangles covering `rect`, with `uv` mapped onto it.
    void AddRect(const Rect& rect, glm::vec4 color = glm::vec4(1), const Rect& uv = {{0, 0}, {1, 1}});

    int VertexCount() const { return int(vertices.size()); }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    /// Three indices per triangle, counter-clockwise.
    const std::vector<int>& Indices() const { return indices; }

private:
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
