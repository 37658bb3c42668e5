#include "WindowScene.h"
#include "engine/render/Material.h"
#include "game/run/MapColorController.h"

using testing_support::Distance;

namespace {

class MaterialColor : public testing_support::WindowScene {
protected:
    void LookAtTheGround() {
        camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera->clearColor = {0, 0, 0, 1};
        camera->GetTransform().SetLocalPosition({0, 4, -4});
        camera->GetTransform().SetLocalEulerAngles({35, 0, 0});
    }
    glm::vec4 GroundRegion(const engine::FrameImage& image) const {
        return image.Mean(width * 2 / 5, height * 3 / 4, width / 5, height / 10);
    }
};

// The ground's shared material drives what the ground looks like: a new "_Color" shows in the next
// frame, as when a level's colour set is applied.
TEST_F(MaterialColor, TheGroundTakesItsMaterialsNewColour) {
    LookAtTheGround();
    auto land = std::make_shared<engine::Material>();
    land->SetColor("_Color", {0.9f, 0.15f, 0.1f, 1});
    AddShape("Ground", engine::MeshRenderer::MeshKind::Box, {0, -0.5f, 10}, {12, 1, 30}, land);

    glm::vec4 red = GroundRegion(Draw());
    EXPECT_GT(red.r, red.g + 0.3f);
    EXPECT_GT(red.r, red.b + 0.3f);

    land->SetColor("_Color", {0.1f, 0.2f, 0.95f, 1});
    glm::vec4 blue = GroundRegion(Draw());
    EXPECT_GT(blue.b, blue.r + 0.3f);
    EXPECT_GT(Distance(red, blue), 0.5f);

    // The highlight colour tints the lit top as well.
    land->SetColor("_HighlightColor", {1, 1, 0, 1});
    glm::vec4 highlighted = GroundRegion(Draw());
    EXPECT_GT(highlighted.r + highlighted.g, blue.r + blue.g + 0.3f);
}

// A level's colour set, applied by the map colour controller when it starts, shows on the ground and
// on the walls that share its materials.
TEST_F(MaterialColor, AMapColourSetRepaintsTheGroundAndTheWalls) {
    LookAtTheGround();
    auto land = std::make_shared<engine::Material>();
    land->SetColor("_Color", {0.9f, 0.9f, 0.9f, 1});
    auto wall = std::make_shared<engine::Material>();
    wall->SetColor("_Color", {0.9f, 0.9f, 0.9f, 1});
    AddShape("Ground", engine::MeshRenderer::MeshKind::Box, {0, -0.5f, 10}, {12, 1, 30}, land);
    AddShape("Wall", engine::MeshRenderer::MeshKind::Box, {0, 1, 4}, {3, 2, 0.5f}, wall);
    auto wallRegion = [this](const engine::FrameImage& image) {
        return image.Mean(width * 9 / 20, height / 4, width / 10, height / 20);
    };
    engine::FrameImage before = Draw();

    engine::Object& colours = world.CreateObject("MapColor");
    colours.AddComponent<game::MapColorController>([&](game::MapColorController& controller) {
        controller.landMaterial = land;
        controller.wallMaterial = wall;
        controller.mapColorConfig = {
            {{0.95f, 0.3f, 0.1f, 1}}, {{0.1f, 0.3f, 0.9f, 1}}, {{0.3f, 0.6f, 1, 1}}, {{1, 1, 1, 1}}};
    });
    engine::FrameImage after = Draw();

    glm::vec4 ground = GroundRegion(after);
    EXPECT_GT(testing_support::Distance(GroundRegion(before), ground), 0.4f);
    EXPECT_GT(ground.b, ground.r + 0.3f);
    glm::vec4 painted = wallRegion(after);
    EXPECT_GT(testing_support::Distance(wallRegion(before), painted), 0.3f);
    EXPECT_GT(painted.r, painted.b + 0.3f);
}

}  // namespace
