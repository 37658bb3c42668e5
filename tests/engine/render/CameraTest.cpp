/*
 * Checks which camera a world picks as its main one, where the camera matrices put known world
 * points, and when a world's render settings can be found. Each test, and each projection case,
 * builds its own SceneTestContext, so no object leaks into another check. The lookups start from
 * the world alone and are repeated after each change of state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestContext.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

using engine::Camera;
using engine::Object;
using testing_support::SceneTestContext;

namespace {

Camera& AddCamera(engine::World& world, std::string name, std::string tag) {
    Object& o = world.CreateObject(std::move(name));
    o.SetTag(std::move(tag));
    return o.AddComponent<Camera>();
}

TEST(Camera, MainIsTheActiveEnabledCameraTaggedMainCamera) {
    SceneTestContext ctx;
    auto& world = ctx.World();
    EXPECT_EQ(Camera::Main(world), nullptr);
    AddCamera(world, "Overlay", "Untagged");
    Camera& off = AddCamera(world, "Off", "MainCamera");
    off.SetEnabled(false);
    Camera& hidden = AddCamera(world, "Hidden", "MainCamera");
    hidden.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& main = AddCamera(world, "Main Camera", "MainCamera");
    EXPECT_EQ(Camera::Main(world), &main);
    // Both cameras now qualify, and the one created first is returned. The earlier answer is not
    // kept.
    off.SetEnabled(true);
    EXPECT_EQ(Camera::Main(world), &off);
}

TEST(Camera, ProjectsWhatItLooksAtToTheMiddleOfTheScreen) {
    struct Case {
        const char* what;
        glm::vec3 position, euler, point;
        glm::vec2 ndc;
    };
    // 60° vertical view of a 1080x1920 screen: at distance 10 the view is 11.547 high, 6.495 wide.
    const float halfHeight = 10 * std::tan(glm::radians(30.0f));
    // 10 * tan(30°) is 5.774 up from the centre, and 5.774 * 0.5625 gives 3.248 to the side.
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    // A yaw of 90 turns forward from +z to +x and right to -z, so +z lands on the left, at x = -1.
    // A pitch of 90 looks down and makes +z the top of the screen.
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0, 0}},
        {"right edge", {0, 0, -10}, {0, 0, 0}, {halfWidth, 0, 0}, {1, 0}},
        {"top edge", {0, 0, -10}, {0, 0, 0}, {0, halfHeight, 0}, {0, 1}},
        {"turned to +x", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {0, 0}},
        {"turned to +x, left of it is +z", {0, 0, 0}, {0, 90, 0}, {10, 0, halfWidth}, {-1, 0}},
        {"looking down", {0, 20, 0}, {90, 0, 0}, {0, 10, halfHeight}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneTestContext ctx;
        Camera& camera = AddCamera(ctx.World(), "Main Camera", "MainCamera");
        camera.GetTransform().SetPosition(c.position);
        camera.GetTransform().SetEulerAngles(c.euler);
        glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(c.point, 1);
        // Checked before the division: a point behind the camera has a negative w and could still
        // divide to a plausible screen position.
        ASSERT_GT(clip.w, 0) << "in front of the camera";
        EXPECT_NEAR(clip.x / clip.w, c.ndc.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w, c.ndc.y, 1e-4f);
    }
}

TEST(RenderSettings, TheSceneBringsItsSkybox) {
    SceneTestContext ctx;
    auto& world = ctx.World();
    EXPECT_EQ(engine::RenderSettings::Of(world), nullptr);
    auto sky = std::make_shared<engine::Material>();
    sky->SetShader("skybox");
    Object& settingsObject = world.CreateObject("RenderSettings");
    settingsObject.AddComponent<engine::RenderSettings>().skybox = sky;
    ASSERT_NE(engine::RenderSettings::Of(world), nullptr);
    EXPECT_EQ(engine::RenderSettings::Of(world)->skybox, sky);
    settingsObject.SetActive(false);
    EXPECT_EQ(engine::RenderSettings::Of(world), nullptr);
}

}  // namespace
