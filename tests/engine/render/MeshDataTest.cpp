#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

using engine::MeshData;

namespace {

// Every unit shape (and the shaped ones that fit the unit cube) is closed around its centre (the quad: faces
// -z), fits in the unit cube, and winds each triangle counter-clockwise seen from outside, which in the
// engine's left-handed space means that cross(b - a, c - a) points inward. Normals point outward.
TEST(MeshData, UnitShapesWindTheirTrianglesOutward) {
    struct Case {
        const char* name;
        MeshData mesh;
    };
    const Case cases[] = {{"box", MeshData::Box()},
                          {"cylinder", MeshData::Cylinder()},
                          {"sphere", MeshData::Sphere()},
                          {"quad", MeshData::Quad()},
                          {"capsule", MeshData::Capsule(0.25f, 1)},
                          {"round capsule", MeshData::Capsule(0.5f, 0.4f)},
                          {"rounded box", MeshData::RoundedBox({1, 1, 1}, 0.2f)},
                          {"flat rounded box", MeshData::RoundedBox({1, 0.2f, 0.6f}, 0.5f, 3)},
                          {"stretched sphere", MeshData::Sphere().Scaled({1, 0.3f, 0.6f})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.mesh.indices.empty());
        ASSERT_EQ(c.mesh.indices.size() % 3, 0u);
        for (const auto& v : c.mesh.vertices) {
            EXPECT_LE(glm::length(glm::max(glm::abs(v.position) - 0.5f, 0.0f)), 1e-5f);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
            glm::vec3 a = c.mesh.vertices[c.mesh.indices[i]].position;
            glm::vec3 b = c.mesh.vertices[c.mesh.indices[i + 1]].position;
            glm::vec3 d = c.mesh.vertices[c.mesh.indices[i + 2]].position;
            glm::vec3 cross = glm::cross(b - a, d - a);
            if (glm::length(cross) < 1e-7f) continue;  // the sphere's poles
            glm::vec3 outward = c.mesh.vertices[c.mesh.indices[i]].normal;
            EXPECT_LT(glm::dot(cross, outward), 0) << "triangle " << i / 3;
        }
    }
}

}  // namespace
