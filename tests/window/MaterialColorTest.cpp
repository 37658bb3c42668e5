#include "WindowScene.h"
#include "engine/render/Material.h"

using testing_support::Distance;

namespace {

class MaterialColor : public testing_support::WindowScene {};

// The ground's shared material drives what the ground looks like: a new "_Color" shows in the next
// frame, as when a level's colour set is applied.
TEST_F(MaterialColor, TheGroundTakesItsMaterialsNewColour) {
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->clearColor = {0, 0, 0, 1};
    camera->GetTransform().SetLocalPosition({0, 4, -4});
    camera->GetTransform().SetLocalEulerAngles({35, 0, 0});
    auto land = std::make_shared<engine::Material>();
    land->SetColor("_Color", {0.9f, 0.15f, 0.1f, 1});
    AddShape("Ground", engine::MeshRenderer::MeshKind::Box, {0, -0.5f, 10}, {12, 1, 30}, land);

    auto region = [&](const engine::FrameImage& image) {
        return image.Mean(width * 2 / 5, height * 3 / 4, width / 5, height / 10);
    };
    glm::vec4 red = region(Draw());
    EXPECT_GT(red.r, red.g + 0.3f);
    EXPECT_GT(red.r, red.b + 0.3f);

    land->SetColor("_Color", {0.1f, 0.2f, 0.95f, 1});
    glm::vec4 blue = region(Draw());
    EXPECT_GT(blue.b, blue.r + 0.3f);
    EXPECT_GT(Distance(red, blue), 0.5f);

    // The highlight colour tints the lit top as well.
    land->SetColor("_HighlightColor", {1, 1, 0, 1});
    glm::vec4 highlighted = region(Draw());
    EXPECT_GT(highlighted.r + highlighted.g, blue.r + blue.g + 0.3f);
}

}  // namespace
