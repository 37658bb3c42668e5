#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

/// A triangle mesh on the CPU side: positions and normals, three indices per triangle, wound
/// counter-clockwise seen from outside in the engine's left-handed space (+x right, +y up, +z forward).
struct MeshData {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    /// The unit shapes of MeshRenderer, centred on the origin: a cube of side 1, a cylinder of
    /// diameter 1 and height 1 along y, a sphere of diameter 1, and a 1×1 quad in the xy plane
    /// facing -z (toward a camera that looks along +z).
    static MeshData Box();
    static MeshData Cylinder(int segments = 24);
    static MeshData Sphere(int rings = 12, int segments = 24);
    static MeshData Quad();
};

}  // namespace engine
