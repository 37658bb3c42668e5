/*
 * Generates the unit shapes as vertex and index lists. Box and Quad are put together from flat
 * faces, while Cylinder and Sphere step round a circle. Vertices are shared only where their
 * normals agree, so a hard edge such as the cylinder's rim has separate copies. Indices are 16
 * bits wide, so ring and segment counts must keep a mesh within 65536 vertices.
 */
#include "engine/render/MeshData.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Adds a flat quad with corners a, b, c, d in counter-clockwise order seen from its front.
void AddFace(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (glm::vec3 p : {a, b, c, d}) mesh.vertices.push_back({p, normal});
    // Cuts the quad along a-c. The second face of a mesh has base 4 and adds 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

}  // namespace

MeshData MeshData::Box() {
    MeshData mesh;
    // Each face: its normal n and two in-plane axes u, v; the corners -u-v, +u-v, +u+v, -u+v go
    // counter-clockwise seen from outside in a left-handed space.
    struct Face {
        glm::vec3 n, u, v;
    };
    // In each row the cross product of u and v, by the usual formula, is -n. A changed row must
    // keep this, or its face turns inside out and is culled.
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        glm::vec3 c = f.n * 0.5f, u = f.u * 0.5f, v = f.v * 0.5f;
        AddFace(mesh, c - u - v, c + u - v, c + u + v, c - u + v, f.n);
    }
    return mesh;
}

MeshData MeshData::Quad() {
    MeshData mesh;
    AddFace(mesh, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

MeshData MeshData::Cylinder(int segments) {
    MeshData mesh;
    auto point = [&](int i) {
        float a = glm::two_pi<float>() * float(i) / float(segments);
        return glm::vec2(std::cos(a), std::sin(a)) * 0.5f;
    };
    for (int i = 0; i < segments; ++i) {
        glm::vec2 p = point(i), q = point(i + 1);
        auto base = static_cast<std::uint16_t>(mesh.vertices.size());
        // Normals point away from the axis at each edge, not at the middle of the facet, so the
        // shading runs smoothly round the side.
        glm::vec3 np = glm::normalize(glm::vec3(p.x, 0, p.y)), nq = glm::normalize(glm::vec3(q.x, 0, q.y));
        mesh.vertices.push_back({{p.x, -0.5f, p.y}, np});
        mesh.vertices.push_back({{q.x, -0.5f, q.y}, nq});
        mesh.vertices.push_back({{q.x, 0.5f, q.y}, nq});
        mesh.vertices.push_back({{p.x, 0.5f, p.y}, np});
        for (int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(base + k));
    }
    for (float y : {0.5f, -0.5f}) {
        glm::vec3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
        auto centre = static_cast<std::uint16_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0, y, 0}, normal});
        // The first rim point is stored again at the end, so the last triangle can use a + 1
        // without wrapping.
        for (int i = 0; i <= segments; ++i) {
            glm::vec2 p = point(i);
            mesh.vertices.push_back({{p.x, y, p.y}, normal});
        }
        for (int i = 0; i < segments; ++i) {
            auto a = static_cast<std::uint16_t>(centre + 1 + i), b = static_cast<std::uint16_t>(a + 1);
            // Seen from below the rim runs the other way round, so the bottom cap swaps a and b to
            // face outwards.
            if (y > 0)
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
            else
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        }
    }
    return mesh;
}

MeshData MeshData::Sphere(int rings, int segments) {
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        float polar = glm::pi<float>() * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            float azimuth = glm::two_pi<float>() * float(s) / float(segments);
            glm::vec3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                        std::sin(polar) * std::sin(azimuth)};
            mesh.vertices.push_back({n * 0.5f, n});
        }
    }
    int stride = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b lie on row r, c and d under them on the next. With 24 segments the stride is
            // 25, so r = 1, s = 2 gives 27, 28, 52 and 53.
            auto a = static_cast<std::uint16_t>(r * stride + s), b = static_cast<std::uint16_t>(a + 1);
            auto c = static_cast<std::uint16_t>(a + stride), d = static_cast<std::uint16_t>(c + 1);
            // Rows run from the top down.
            mesh.indices.insert(mesh.indices.end(), {a, d, b, a, c, d});
        }
    return mesh;
}

}  // namespace engine
