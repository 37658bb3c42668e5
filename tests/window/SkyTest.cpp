#include <vector>

#include "WindowScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Material.h"

using testing_support::Distance;

namespace {

class Sky : public testing_support::WindowScene {};

// Each background id's sky material (Materials/Sky_<id>) gives a sky that looks different from the
// others where the sky shows, above a ground that hides the lower half.
TEST_F(Sky, EveryBackgroundShowsItsOwnSky) {
    auto ground = std::make_shared<engine::Material>();
    ground->SetColor("_Color", {0.3f, 0.7f, 0.5f, 1});
    AddShape("Ground", engine::MeshRenderer::MeshKind::Box, {0, -2, 20}, {30, 1, 60}, ground);
    std::vector<glm::vec4> skies;
    for (int id = 1; id <= 6; ++id) {
        settings->skybox = world.Assets().Load<engine::Material>("Materials/Sky_" + std::to_string(id));
        ASSERT_TRUE(settings->skybox) << "background " << id;
        engine::FrameImage image = Draw();
        glm::vec4 sky = image.Mean(0, 0, width, height / 5);
        skies.push_back(sky);
        // The ground covers the bottom whatever the sky.
        glm::vec4 bottom = image.Mean(width / 3, height * 9 / 10, width / 3, height / 20);
        EXPECT_GT(bottom.g, bottom.r + 0.1f) << "background " << id;
        EXPECT_GT(Distance(bottom, sky), 0.1f) << "background " << id;
    }
    for (std::size_t a = 0; a < skies.size(); ++a)
        for (std::size_t b = a + 1; b < skies.size(); ++b)
            EXPECT_GT(Distance(skies[a], skies[b]), 0.15f) << "backgrounds " << a + 1 << " and " << b + 1;
}

TEST_F(Sky, ASolidColourCameraIgnoresTheSky) {
    settings->skybox = world.Assets().Load<engine::Material>("Materials/Sky_1");
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->clearColor = {1, 0, 1, 1};
    EXPECT_LT(Distance(Draw().Mean(0, 0, width, height / 5), {1, 0, 1, 1}), 0.02f);
}

}  // namespace
