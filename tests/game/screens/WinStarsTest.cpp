/*
 * Checks how a win turns into stars, first the rule alone and then the win screen painted from it.
 * The screen test puts a step value into a level and opens the popup; WinStars works out the count
 * and gives each image the lit or the dim sprite. Painting happens on activation, so the popup is
 * closed again between cases.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneTestContext.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/Level.h"
#include "game/screens/WinStars.h"

namespace {

// The bonus staircase's steps run from x2 to x21; 0 is a win on an end without a step.
TEST(WinStars, AnyWinEarnsOneStarStepX4TwoAndStepX8Three) {
    struct Case {
        int step;
        int stars;
    };
    // The cases sit on both sides of each threshold: 3 and 4 for the second star, 7 and 8 for the
    // third.
    const Case cases[] = {{0, 1}, {2, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {21, 3}};
    game::WinStars rule;
    for (const Case& c : cases) EXPECT_EQ(rule.StarsFor(c.step), c.stars) << "x" << c.step;
}

// The win screen is painted each time it opens, from the step of the current level's runner.
TEST(WinStars, OpeningTheWinScreenLightsTheEarnedStarsAndDimsTheOthers) {
    testing_support::SceneTestContext ctx;
    engine::World& world = ctx.World();
    auto& level = world.CreateObject("Level").AddComponent<game::Level>();
    engine::Object& popup =
        world.CreateObject("PopupWin", nullptr, std::make_unique<engine::RectTransform>());
    // The popup stays closed until its sprites and images are set, because opening it paints them.
    popup.SetActive(false);
    auto& stars = popup.AddComponent<game::WinStars>();
    stars.spriteLit = std::make_shared<engine::Sprite>();
    stars.spriteDim = std::make_shared<engine::Sprite>();
    for (const char* name : {"Star0", "Star1", "Star2"})
        stars.stars.emplace_back(
            &world.CreateObject(name, &popup.GetTransform(), std::make_unique<engine::RectTransform>())
                 .AddComponent<engine::Image>());
    struct Case {
        int step;
        int lit;
    };
    // The counts go from 2 down to 1 and up to 3 on the same popup, so a star lit by one opening
    // must be dimmed again by the next.
    for (const Case& c : {Case{5, 2}, Case{3, 1}, Case{21, 3}}) {
        level.restStepValue = c.step;
        popup.SetActive(true);
        EXPECT_EQ(stars.LitCount(), c.lit) << "x" << c.step;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stars.stars[i]->GetSprite(), i < c.lit ? stars.spriteLit : stars.spriteDim)
                << "x" << c.step << ", star " << i;
        popup.SetActive(false);
    }
}

}  // namespace
