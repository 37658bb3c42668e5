#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "OwnTexts.h"
#include "app/GameSceneFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// The canvas `text` is drawn on.
const engine::Canvas* CanvasOf(const engine::Text& text) {
    for (const engine::Transform* t = &text.GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->Owner().GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

// Whether the text at `path` of the loaded scene fits its rectangle on the world's screen.
void ExpectFits(app_test::GameSceneFixture& f, engine::FontLibrary& fonts, const char* path) {
    SCOPED_TRACE(path);
    engine::Text* text = testing_support::TextAt(f.world, path);
    ASSERT_TRUE(text);
    auto* rect = dynamic_cast<engine::RectTransform*>(&text->GetTransform());
    const engine::Canvas* canvas = CanvasOf(*text);
    ASSERT_TRUE(rect && canvas);
    const float scale = canvas->ScaleFactor();
    const glm::vec2 box = rect->LocalRect().size * scale;
    TTF_Font* font = fonts.Get(text->font, int(std::lround(float(text->fontSize) * scale)));
    ASSERT_TRUE(font);
    std::istringstream lines(text->text);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, line.c_str(), &w, &h), 0);
        EXPECT_LE(float(w), std::floor(box.x)) << "\"" << line << "\" is wider than its rectangle";
    }
    EXPECT_LE(float(count * TTF_FontLineSkip(font)), box.y + 1)
        << count << " lines are taller than their rectangle";
}

// A fixture on a 540x960 screen; `load` loads its scene.
template <class Load>
void OnPhoneScreen(Load load) {
    app_test::GameSceneFixture f;
    engine::FontLibrary fonts(f.world.Assets().Root());
    if (!fonts.Ready()) GTEST_SKIP() << "no CJK-capable font here";
    f.world.Screen().width = 540;
    f.world.Screen().height = 960;
    load(f, fonts);
}

// On a 540x960 screen, every own text of the screens fits its rectangle as it is written: no line is
// wider than the rectangle (so nothing wraps where the text does not break its lines itself) and its
// lines are no taller together than the rectangle.
TEST(ScreenTextsFit, EveryTextOfTheScreensOwnFitsItsRectangleAt540x960) {
    for (int scene : {0, 1})
        OnPhoneScreen([scene](app_test::GameSceneFixture& f, engine::FontLibrary& fonts) {
            f.Load(scene);
            testing_support::OpenTemplatePopups();
            for (const testing_support::OwnText& own : testing_support::OwnTexts())
                if (own.scene == scene) ExpectFits(f, fonts, own.path);
        });
    for (const testing_support::NamedSceneText& own : testing_support::NamedSceneTexts())
        OnPhoneScreen([&own](app_test::GameSceneFixture& f, engine::FontLibrary& fonts) {
            f.Load(own.scene);
            ExpectFits(f, fonts, own.path);
        });
}

}  // namespace
