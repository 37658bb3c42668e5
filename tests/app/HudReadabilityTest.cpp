#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "GameSceneFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ManagerUI.h"

using app_test::GameSceneFixture;

namespace {

constexpr int gameIndex = 1;
// The contrast that guidelines for readable text ask of body text.
constexpr double readable = 4.5;

// Relative luminance of an sRGB colour, channels 0..1.
double Luminance(glm::vec3 c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(glm::vec3 a, glm::vec3 b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What an image draws at the middle of its rectangle: its colour times its sprite's middle pixel.
glm::vec4 MiddleColour(const engine::Image& image) {
    glm::vec4 colour = image.Color();
    if (const auto& sprite = image.GetSprite(); sprite && sprite->width > 0 && sprite->height > 0) {
        std::size_t at =
            (std::size_t(sprite->height / 2) * std::size_t(sprite->width) + std::size_t(sprite->width / 2)) *
            4;
        colour *= glm::vec4(sprite->Pixels()[at], sprite->Pixels()[at + 1], sprite->Pixels()[at + 2],
                            sprite->Pixels()[at + 3]) /
                  255.0f;
    }
    return colour;
}

// The worst contrast of a UI text with what lies right under it, over a white and over a black 3D
// view (the sky, the track and the props can be either): its outline when it has one, else the
// images drawn before it that cover its middle.
double WorstContrast(const engine::Text& text) {
    auto& rect = dynamic_cast<const engine::RectTransform&>(text.GetTransform());
    glm::vec2 middle = rect.CanvasRect().Center();
    double worst = std::numeric_limits<double>::infinity();
    for (glm::vec3 ground : {glm::vec3(1), glm::vec3(0)}) {
        auto cover = [&ground](glm::vec4 c) { ground = glm::mix(ground, glm::vec3(c), c.a); };
        const glm::vec4 colour = text.Color();
        if (text.outlineWidth > 0) {
            cover({glm::vec3(text.outlineColor), text.outlineColor.a * colour.a});
        } else {
            for (engine::Graphic* g : rect.RootCanvas()->Graphics()) {
                if (g == &text) break;
                auto* image = dynamic_cast<engine::Image*>(g);
                auto* under = dynamic_cast<const engine::RectTransform*>(&g->GetTransform());
                if (image && under && under->CanvasRect().Contains(middle)) cover(MiddleColour(*image));
            }
        }
        worst = std::min(worst, Contrast(glm::mix(ground, glm::vec3(colour), colour.a), ground));
    }
    return worst;
}

// The start hint, the counters and the floating "+ 1" read over whatever the level shows behind them.
TEST(HudReadability, TheHintTheCountersAndTheFloatingTextReadOverAnyGround) {
    GameSceneFixture f;
    f.Load(gameIndex);
    f.Step();
    auto expectReadable = [&](const char* path) {
        engine::Object* o = f.world.Find(path);
        ASSERT_TRUE(o && o->GetComponent<engine::Text>()) << path;
        EXPECT_GE(WorstContrast(*o->GetComponent<engine::Text>()), readable) << path;
    };
    for (const char* path : {"HUD/TapToStart/Text", "HUD/TapToStart/Hint", "HUD/LevelPill/Text"})
        expectReadable(path);

    // Under way: the hint and the upgrade panel are gone; a stair block picked up floats its "+ 1".
    engine::Object* start = f.world.Find("HUD/TapToStart");
    ASSERT_TRUE(start && start->GetComponent<engine::Button>()->Click());
    f.RunFor(0.5);
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    ASSERT_TRUE(ui);
    ui->ShowFloatingText(1);
    engine::Transform& last = *ui->GetTransform().Children().back();
    auto* floating = last.Owner().GetComponent<engine::Text>();
    ASSERT_TRUE(floating && floating->text == "+ 1");
    EXPECT_GE(WorstContrast(*floating), readable) << "the floating + 1";
    for (const char* path : {"HUD/StairPill/Count", "HUD/CoinPill/Count"}) expectReadable(path);
}

}  // namespace
