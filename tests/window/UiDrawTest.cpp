#include <algorithm>

#include "WindowScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/screens/HollowOutMask.h"

namespace {

class UiDraw : public testing_support::WindowScene {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        if (IsSkipped()) return;
        camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera->clearColor = {0.1f, 0.1f, 0.2f, 1};
        engine::Object& root =
            world.CreateObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        canvas = &root.AddComponent<engine::Canvas>();
    }
    // A UI object at `min` (canvas units, lower left, reference 1080x1920) of `size`.
    engine::Object& Add(std::string name, glm::vec2 min, glm::vec2 size) {
        return testing_support::AddUiRect(world, std::move(name), canvas->GetTransform(), min, size);
    }
    // Pixels brighter than `level` in a region given in canvas units.
    int Bright(const engine::FrameImage& image, glm::vec2 min, glm::vec2 size, float level = 0.7f) const {
        float s = float(width) / 1080.0f;
        int x0 = int(min.x * s), x1 = int((min.x + size.x) * s);
        int y0 = height - int((min.y + size.y) * s), y1 = height - int(min.y * s);
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += glm::dot(glm::vec3(image.At(x, y)), glm::vec3(1.0f / 3)) > level;
        return count;
    }

    // The width in pixels of what was drawn brighter than `level` in a band of rows (canvas units).
    int DrawnWidth(const engine::FrameImage& image, float bottom, float top, float level = 0.35f) const {
        float s = float(width) / 1080.0f;
        int left = width, right = -1;
        for (int y = height - int(top * s); y < height - int(bottom * s); ++y)
            for (int x = 0; x < width; ++x)
                if (glm::dot(glm::vec3(image.At(x, y)), glm::vec3(1.0f / 3)) > level) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right >= left ? right - left + 1 : 0;
    }

    engine::Canvas* canvas = nullptr;
};

// A drawn sprite lives on in its texture: the decoded copy of its file is dropped, and later frames
// draw it the same.
TEST_F(UiDraw, ADrawnSpriteKeepsNoDecodedCopy) {
    auto sprite = world.Assets().Load<const engine::Sprite>("Sprites/button_blue");
    ASSERT_TRUE(sprite);
    auto& image = Add("Button", {140, 700}, {800, 400}).AddComponent<engine::Image>();
    image.SetSprite(sprite);
    engine::FrameImage first = Draw();
    EXPECT_FALSE(sprite->Decoded());
    engine::FrameImage second = Draw();
    EXPECT_EQ(first.pixels, second.pixels);
    EXPECT_GT(
        testing_support::Distance(first.Mean(width / 2 - 10, height / 2 - 10, 20, 20), {0.1f, 0.1f, 0.2f, 1}),
        0.2f);
}

// The text of the HUD's counters and labels (Chinese included) is drawn inside its rectangle, and
// nothing is drawn there without it.
TEST_F(UiDraw, TextIsDrawnInsideItsRectangle) {
    auto& text = Add("Level", {140, 1500}, {800, 240}).AddComponent<engine::Text>();
    text.text = "关卡 12";
    text.fontSize = 150;
    text.alignment = engine::Text::Alignment::MiddleCenter;
    engine::FrameImage drawn = Draw();
    EXPECT_GT(Bright(drawn, {140, 1500}, {800, 240}), 80);
    EXPECT_EQ(Bright(drawn, {0, 0}, {1080, 1400}), 0);
    text.text.clear();
    EXPECT_EQ(Bright(Draw(), {140, 1500}, {800, 240}), 0);
}

// An outline rings the glyphs in its colour, so that light text reads over light ground; the soft
// shadow of light text without one stays faint.
TEST_F(UiDraw, AnOutlinedTextIsRingedInItsOutlineColour) {
    camera->clearColor = {0.6f, 0.8f, 1, 1};
    auto& text = Add("Hint", {140, 1500}, {800, 240}).AddComponent<engine::Text>();
    text.text = "Hold 按住";
    text.fontSize = 150;
    text.alignment = engine::Text::Alignment::MiddleCenter;
    auto dark = [this](const engine::FrameImage& image) {
        return Bright(image, {0, 1400}, {1080, 440}, -1) - Bright(image, {0, 1400}, {1080, 440}, 0.3f);
    };
    EXPECT_EQ(dark(Draw()), 0);
    text.outlineWidth = 8;
    text.outlineColor = {0, 0, 0, 1};
    EXPECT_GT(dark(Draw()), 60);
    text.SetColor({1, 1, 1, 0});
    EXPECT_EQ(dark(Draw()), 0) << "the outline fades with its text";
}

// A horizontally filled image covers the filled part of its rectangle only, and its tint fades it.
TEST_F(UiDraw, FilledImagesShowTheirFillAndTint) {
    auto& image = Add("Bar", {0, 600}, {1080, 600}).AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    image.SetFillOrigin(engine::Image::FillOrigin::Left);
    image.SetFillAmount(0.5f);
    engine::FrameImage half = Draw();
    int area = Bright(half, {40, 640}, {440, 520});
    EXPECT_GT(area, 0);
    EXPECT_EQ(Bright(half, {600, 640}, {440, 520}), 0);
    EXPECT_EQ(Bright(half, {40, 640}, {440, 520}), area);

    image.SetColor({1, 1, 1, 0.2f});
    EXPECT_EQ(Bright(Draw(), {40, 640}, {440, 520}), 0);
}

// A pressed button's smaller scale shrinks what is drawn: its image and its label.
TEST_F(UiDraw, ARectanglesScaleShrinksItsDrawing) {
    engine::Object& button = Add("Button", {240, 700}, {600, 400});
    button.AddComponent<engine::Image>();
    engine::Object& label = Add("Label", {140, 1500}, {800, 240});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "GO 使用中";
    text.fontSize = 150;
    text.alignment = engine::Text::Alignment::MiddleCenter;
    engine::FrameImage before = Draw();
    int image = Bright(before, {0, 0}, {1080, 1400});
    int glyphs = DrawnWidth(before, 1400, 1920);
    ASSERT_GT(glyphs, 40);
    button.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    label.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    engine::FrameImage pressed = Draw();
    EXPECT_NEAR(double(Bright(pressed, {0, 0}, {1080, 1400})) / double(image), 0.25, 0.05);
    EXPECT_NEAR(double(DrawnWidth(pressed, 1400, 1920)) / double(glyphs), 0.5, 0.1);
}

// A button held down shows it: its image is shaded until the release.
TEST_F(UiDraw, AHeldButtonIsShaded) {
    engine::Object& object = Add("Button", {240, 700}, {600, 400});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    auto middle = [this](const engine::FrameImage& image) {
        return image.Mean(width / 2 - 10, height / 2 - 10, 20, 20);
    };
    glm::vec4 idle = middle(Draw());
    glm::vec2 centre{width / 2.0f, height / 2.0f};
    world.Input().AddPointerEvent({engine::PointerEvent::Kind::Down, centre});
    glm::vec4 held = middle(Draw());
    EXPECT_LT(held.r, idle.r - 0.1f);
    world.Input().AddPointerEvent({engine::PointerEvent::Kind::Up, centre});
    EXPECT_NEAR(middle(Draw()).r, idle.r, 0.01f);
}

// A button that cannot be used is drawn greyed and faded over what lies beneath, its label too, and
// as it was once it can be used again.
TEST_F(UiDraw, ANonInteractableButtonIsDrawnWithItsDisabledColour) {
    engine::Object& object = Add("Button", {240, 700}, {600, 400});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    // The label stands above the image, white over the dark background.
    auto& label = testing_support::AddUiRect(world, "Label", object.GetTransform(), {0, 500}, {600, 300})
                      .AddComponent<engine::Text>();
    label.text = "OK";
    label.fontSize = 200;
    label.alignment = engine::Text::Alignment::MiddleCenter;
    auto middle = [this](const engine::FrameImage& image) {
        return image.Mean(width / 2 - 10, height / 2 - 10, 20, 20);
    };
    engine::FrameImage usable = Draw();
    ASSERT_GT(Bright(usable, {240, 1200}, {600, 300}), 20);
    button.SetInteractable(false);
    engine::FrameImage disabled = Draw();
    const glm::vec4 tint = button.disabledColor;
    const glm::vec4 faded = glm::mix(camera->clearColor, tint, tint.a);
    EXPECT_LT(testing_support::Distance(middle(disabled), faded), 0.03f);
    EXPECT_EQ(Bright(disabled, {240, 1200}, {600, 300}), 0) << "the label is greyed as well";
    button.SetInteractable(true);
    EXPECT_LT(testing_support::Distance(middle(Draw()), middle(usable)), 0.01f);
}

// The hollow mask builds its own mesh: the shade is drawn around the hole and nothing inside it.
TEST_F(UiDraw, AHollowMaskShadesAroundItsHole) {
    engine::Object& hole = Add("Hole", {340, 760}, {400, 400});
    engine::Object& shade = Add("Shade", {0, 0}, {1080, 1920});
    // Set up inactive, as a scene file does, so that it wakes with its hole.
    shade.SetActive(false);
    shade.AddComponent<game::HollowOutMask>().inner_trans = *hole.GetComponent<engine::RectTransform>();
    shade.SetActive(true);
    engine::FrameImage image = Draw();
    EXPECT_EQ(Bright(image, {360, 780}, {360, 360}), 0) << "the hole shows what lies beneath";
    for (glm::vec2 corner : {glm::vec2(60, 60), glm::vec2(820, 1500), glm::vec2(440, 1300)}) {
        const int all = Bright(image, corner, {200, 200}, -1);
        EXPECT_GT(all, 0);
        EXPECT_EQ(Bright(image, corner, {200, 200}), all)
            << "the shade covers the frame at " << corner.x << "," << corner.y;
    }
}

}  // namespace
