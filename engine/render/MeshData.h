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

    /// A capsule along y, centred on the origin: a cylinder of `radius` capped by two half spheres,
    /// `height` from end to end (at least one diameter). `rings` is even.
    static MeshData Capsule(float radius, float height, int rings = 12, int segments = 24);
    /// A box of `size` centred on the origin whose edges and corners are rounded with `radius` (at
    /// most half the smallest side); `steps` rows of vertices run round each edge.
    static MeshData RoundedBox(glm::vec3 size, float radius, int steps = 4);

    /// This mesh stretched by `factors` (each above 0) along x, y and z, with its normals kept square to
    /// the stretched surface.
    MeshData Scaled(glm::vec3 factors) const;

private:
    /// One ring of a surface of revolution about y: its angle from the top and its shift along y.
    struct Row {
        float polar;
        float shift;
    };
    static MeshData Lathe(const std::vector<Row>& rows, float radius, int segments);
};

}  // namespace engine
