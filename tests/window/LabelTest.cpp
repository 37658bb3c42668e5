#include <glm/gtc/quaternion.hpp>

#include "WindowScene.h"
#include "engine/ui/Text.h"

namespace {

class Label : public testing_support::WindowScene {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        if (IsSkipped()) return;
        camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera->clearColor = {0, 0, 0, 1};
    }
    // Where the ink of the drawn text lies within its bounding box: -1 (left or bottom edge) to 1.
    glm::vec2 InkOffset(const engine::FrameImage& image) const {
        glm::vec2 lo{float(width), float(height)}, hi{-1, -1}, sum{0};
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (image.At(x, y).r > 0.5f) {
                    glm::vec2 p{float(x), float(height - 1 - y)};
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                    sum += p;
                    ++count;
                }
        if (count == 0) return {0, 0};
        glm::vec2 centre = (lo + hi) * 0.5f, half = glm::max((hi - lo) * 0.5f, glm::vec2(1));
        return (sum / float(count) - centre) / half;
    }
};

// A world-space label reads from the camera's side however it is turned: an "L" keeps its upright
// stroke on the left and its foot at the bottom when seen from behind or turned over.
TEST_F(Label, ReadsFromTheCameraSide) {
    engine::Object& o = world.CreateObject("Label");
    o.GetTransform().SetLocalPosition({0, 0, 5});
    auto& text = o.AddComponent<engine::Text>();
    text.text = "L";
    text.worldSpace = true;
    text.fontSize = 40;
    text.characterSize = 0.05f;
    text.alignment = engine::Text::Alignment::MiddleCenter;
    text.SetColor({1, 1, 1, 1});
    struct Case {
        const char* what;
        glm::vec3 degrees;
    };
    const Case cases[] = {
        {"facing the camera", {0, 0, 0}},
        {"seen from behind", {0, 180, 0}},
        {"upside down", {0, 0, 180}},
        {"turned over", {180, 0, 0}},
    };
    for (const Case& c : cases) {
        o.GetTransform().SetLocalEulerAngles(c.degrees);
        glm::vec2 ink = InkOffset(Draw());
        EXPECT_LT(ink.x, -0.1f) << c.what;
        EXPECT_LT(ink.y, -0.1f) << c.what;
    }
}

}  // namespace
