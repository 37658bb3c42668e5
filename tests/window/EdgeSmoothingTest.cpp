#include <glm/gtc/quaternion.hpp>

#include "WindowScene.h"
#include "engine/render/Material.h"

using testing_support::Distance;

namespace {

class EdgeSmoothing : public testing_support::WindowScene {};

// A flat quad tilted against a plain background: its edges step across the pixel grid, and the pixels
// on those steps take blends of the two colours instead of either one; its inside keeps its colour.
TEST_F(EdgeSmoothing, TiltedEdgesBlendWithTheBackground) {
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->clearColor = {0, 0, 0, 1};
    auto white = std::make_shared<engine::Material>();
    white->SetColor("_Color", {1, 1, 1, 1});
    white->SetColor("_RimColor", {1, 1, 1, 0});
    engine::MeshRenderer& quad =
        AddShape("Quad", engine::MeshRenderer::MeshKind::Quad, {0, 0, 10}, {4, 4, 1}, white);
    quad.GetTransform().SetLocalRotation(glm::quat(glm::vec3(0, 0, glm::radians(20.0f))));
    engine::FrameImage image = Draw();
    glm::vec4 inside = image.At(width / 2, height / 2);
    glm::vec4 outside = image.At(2, 2);
    ASSERT_GT(Distance(inside, outside), 0.8f);
    int blended = 0, outlying = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::vec4 c = image.At(x, y);
            float toInside = Distance(c, inside), toOutside = Distance(c, outside);
            if (toInside > 0.1f && toOutside > 0.1f) ++blended;
            // A blend lies between the two colours, never off their line.
            float off = glm::length(glm::cross(glm::vec3(c - outside), glm::vec3(inside - outside))) /
                        glm::length(glm::vec3(inside - outside));
            if (off > 0.05f) ++outlying;
        }
    // The quad is about 110 pixels a side: some 440 pixels of edge, most of them on a step.
    EXPECT_GT(blended, 150);
    EXPECT_EQ(outlying, 0);
    EXPECT_LT(Distance(image.Mean(width / 2 - 20, height / 2 - 20, 40, 40), inside), 0.01f);
}

}  // namespace
