/*
 * Builds the vertex and index lists of the basic shapes. Flat faces go through AddFace, spheres
 * and capsules are lists of rows handed to Lathe, and RoundedBox bends a grid over each box face.
 * Vertices are repeated wherever two surfaces need different normals. Indices are 16 bits wide and
 * cast unchecked, so ring, segment and step counts must keep a mesh within 65536 vertices.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Adds a flat quad with corners a, b, c, d in counter-clockwise order seen from its front.
void AddFace(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    // Taken before the corners are added, so that it is the index of corner a; the quad is then
    // split along a-c.
    auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (glm::vec3 p : {a, b, c, d}) mesh.vertices.push_back({p, normal});
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

// Each face of a box: its normal n and two in-plane axes u, v; the corners -u-v, +u-v, +u+v, -u+v go
// counter-clockwise seen from outside in a left-handed space.
struct Face {
    glm::vec3 n, u, v;
};
const Face boxFaces[] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

}  // namespace

MeshData MeshData::Box() {
    MeshData mesh;
    for (const Face& f : boxFaces) {
        // The first face gives c = (0, 0, -0.5), u = (0.5, 0, 0), v = (0, 0.5, 0), so its first
        // corner is (-0.5, -0.5, -0.5) and its third (0.5, 0.5, -0.5).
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

// The side is one quad per segment with normals pointing straight out from the axis, so
// neighbouring quads shade as one curve. With 24 segments the side takes 96 vertices and the two
// caps 26 each, 148 in all.
MeshData MeshData::Cylinder(int segments) {
    MeshData mesh;
    auto point = [&](int i) {
        // With 24 segments each step is 15°, so i = 6 gives (0, 0.5) up to rounding; i = segments
        // comes back to the start and closes the ring.
        float a = glm::two_pi<float>() * float(i) / float(segments);
        return glm::vec2(std::cos(a), std::sin(a)) * 0.5f;
    };
    for (int i = 0; i < segments; ++i) {
        glm::vec2 p = point(i), q = point(i + 1);
        auto base = static_cast<std::uint16_t>(mesh.vertices.size());
        glm::vec3 np = glm::normalize(glm::vec3(p.x, 0, p.y)), nq = glm::normalize(glm::vec3(q.x, 0, q.y));
        mesh.vertices.push_back({{p.x, -0.5f, p.y}, np});
        mesh.vertices.push_back({{q.x, -0.5f, q.y}, nq});
        mesh.vertices.push_back({{q.x, 0.5f, q.y}, nq});
        mesh.vertices.push_back({{p.x, 0.5f, p.y}, np});
        for (int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(base + k));
    }
    // The caps get their own rim vertices, because their normals point along y and not outward
    // like those of the side.
    for (float y : {0.5f, -0.5f}) {
        glm::vec3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
        auto centre = static_cast<std::uint16_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0, y, 0}, normal});
        for (int i = 0; i <= segments; ++i) {
            glm::vec2 p = point(i);
            mesh.vertices.push_back({{p.x, y, p.y}, normal});
        }
        for (int i = 0; i < segments; ++i) {
            auto a = static_cast<std::uint16_t>(centre + 1 + i), b = static_cast<std::uint16_t>(a + 1);
            // The rim runs from +x toward +z, counter-clockwise seen from above, so the bottom fan
            // swaps a and b to face down.
            if (y > 0)
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
            else
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        }
    }
    return mesh;
}

MeshData MeshData::Sphere(int rings, int segments) {
    std::vector<Row> rows;
    for (int r = 0; r <= rings; ++r) rows.push_back({glm::pi<float>() * float(r) / float(rings), 0});
    return Lathe(rows, 0.5f, segments);
}

// The equator row is added twice, once per shift, which is what opens the band. Radius 0.3 and
// height 1 give a shift of 0.2 and a top at 0.2 + 0.3 = 0.5; a height below the diameter gives
// shift 0, a plain sphere.
MeshData MeshData::Capsule(float radius, float height, int rings, int segments) {
    // Two half spheres, each shifted away from the middle; the band between their equators is the
    // cylinder.
    float shift = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Row> rows;
    for (int r = 0; r <= rings / 2; ++r) rows.push_back({glm::pi<float>() * float(r) / float(rings), shift});
    for (int r = rings / 2; r <= rings; ++r)
        rows.push_back({glm::pi<float>() * float(r) / float(rings), -shift});
    return Lathe(rows, radius, segments);
}

MeshData MeshData::RoundedBox(glm::vec3 size, float radius, int steps) {
    glm::vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // Without a radius, points of the grid would equal their core and leave no direction to
    // normalise.
    if (radius <= 0) return Box().Scaled(size);
    glm::vec3 inner = half - radius;
    // Where the vertices of one face lie along an axis of half extent h: spread over the flat middle's
    // two ends and, toward each edge, at even angles of the rounding (the face takes its first 45°,
    // the neighbouring face the rest).
    auto stops = [&](float h) {
        // For h = 0.5, radius 0.1 and 4 steps: five stops from -0.5 to -0.4, then five from 0.4 to
        // 0.5, since tan 45° is 1.
        std::vector<float> out;
        float flat = h - radius;
        for (int k = steps; k >= 0; --k)
            out.push_back(-flat - radius * std::tan(glm::quarter_pi<float>() * float(k) / float(steps)));
        for (int k = 0; k <= steps; ++k)
            out.push_back(flat + radius * std::tan(glm::quarter_pi<float>() * float(k) / float(steps)));
        return out;
    };
    MeshData mesh;
    for (const Face& f : boxFaces) {
        // Picks the half size along an axis whatever its sign: for (0, 0, -1) it is half.z.
        auto extent = [&](glm::vec3 axis) { return glm::dot(glm::abs(axis), half); };
        std::vector<float> along = stops(extent(f.u)), across = stops(extent(f.v));
        auto base = static_cast<std::uint16_t>(mesh.vertices.size());
        for (float b : across)
            for (float a : along) {
                glm::vec3 onBox = f.n * extent(f.n) + f.u * a + f.v * b;
                // The nearest point of the inner box; the surface lies one radius away from it. In
                // a unit cube with radius 0.1, the corner (0.5, 0.5, -0.5) has core (0.4, 0.4,
                // -0.4) and moves in to about (0.458, 0.458, -0.458), while points over the flat
                // middle stay on the face.
                glm::vec3 core = glm::clamp(onBox, -inner, inner);
                glm::vec3 normal = glm::normalize(onBox - core);
                mesh.vertices.push_back({core + normal * radius, normal});
            }
        auto stride = static_cast<int>(along.size());
        for (int j = 0; j + 1 < int(across.size()); ++j)
            for (int i = 0; i + 1 < stride; ++i) {
                // Vertices lie row by row, so d is one stride after a: with 4 steps the stride is
                // 10 and the first cell is 0, 1, 11, 10.
                auto a = static_cast<std::uint16_t>(base + j * stride + i),
                     b = static_cast<std::uint16_t>(a + 1);
                auto d = static_cast<std::uint16_t>(a + stride), c = static_cast<std::uint16_t>(d + 1);
                mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
            }
    }
    return mesh;
}

MeshData MeshData::Scaled(glm::vec3 factors) const {
    MeshData out = *this;
    for (Vertex& v : out.vertices) {
        v.position *= factors;
        // Normals are divided where positions are multiplied: stretched by (2, 1, 1), a slope with
        // normal along (1, 1, 0) turns to (0.5, 1, 0), still square to the surface.
        v.normal = glm::normalize(v.normal / factors);
    }
    return out;
}

// Each row holds segments + 1 vertices, the last repeating the first, so the index loop needs no
// wrap-around. At a pole all vertices of the row coincide, and one triangle of each cell there has
// no area.
MeshData MeshData::Lathe(const std::vector<Row>& rows, float radius, int segments) {
    MeshData mesh;
    for (const Row& row : rows)
        for (int s = 0; s <= segments; ++s) {
            float azimuth = glm::two_pi<float>() * float(s) / float(segments);
            glm::vec3 n{std::sin(row.polar) * std::cos(azimuth), std::cos(row.polar),
                        std::sin(row.polar) * std::sin(azimuth)};
            mesh.vertices.push_back({n * radius + glm::vec3(0, row.shift, 0), n});
        }
    int stride = segments + 1;
    for (int r = 0; r + 1 < int(rows.size()); ++r)
        for (int s = 0; s < segments; ++s) {
            auto a = static_cast<std::uint16_t>(r * stride + s), b = static_cast<std::uint16_t>(a + 1);
            auto c = static_cast<std::uint16_t>(a + stride), d = static_cast<std::uint16_t>(c + 1);
            // Rows run from the top down.
            mesh.indices.insert(mesh.indices.end(), {a, d, b, a, c, d});
        }
    return mesh;
}

}  // namespace engine
