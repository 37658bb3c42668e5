/*
 * Sets anchors, pivot, position and size on rectangles inside a known panel or canvas, and checks
 * where they end up in local, canvas and screen coordinates. The rectangles are computed when
 * asked for, so no frame has to be stepped between a change and a check. The last test varies the
 * screen size and with it the factor between canvas units and pixels.
 */
#include <gtest/gtest.h>

#include "UiScene.h"

using engine::Rect;
using engine::RectTransform;
using testing_support::UiScene;

namespace {

void ExpectRect(const Rect& actual, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, size.y, 1e-3f);
}

RectTransform& AddRect(UiScene& ui, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       glm::vec2 pivot, glm::vec2 position, glm::vec2 sizeDelta) {
    // Added with zero position and size, since the setters below replace those values along with
    // the anchors and pivot.
    auto& rect = static_cast<RectTransform&>(ui.Add("r", parent, {0, 0}, {0, 0}).GetTransform());
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(sizeDelta);
    return rect;
}

// A 400x200 panel centred on the 1080x1920 canvas: lower-left corner at (340, 860).
RectTransform& AddPanel(UiScene& ui) {
    // The canvas's middle is (540, 960); half the panel's size taken from it gives the corner.
    return AddRect(ui, ui.Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
}

TEST(RectTransform, AnchorsPivotPositionAndSizePlaceTheRectInsideItsParent) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        glm::vec2 min, size;
    };
    // The position runs from the anchor to the pivot, and the size delta is added to the distance
    // between the anchors. Upper-right corner: the anchor is (740, 1060), the pivot (730, 1050),
    // and taking off the size of 50 gives (680, 1000). Stretched with margins: 400 - 20 = 380
    // wide, centred, so 10 is left on either side. Top bar: its upper edge is 1060 - 10 = 1050 and
    // its lower edge 30 below that, at 1020.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {490, 935}, {100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 880}, {100, 50}},
        {"upper-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 50},
         {680, 1000},
         {50, 50}},
        {"anchor a quarter across",
         {.25f, .5f},
         {.25f, .5f},
         {.5f, .5f},
         {0, 0},
         {60, 60},
         {410, 930},
         {60, 60}},
        {"stretched over the parent", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {340, 860}, {400, 200}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {350, 880}, {380, 160}},
        {"stretched, pivot lower left, moved",
         {0, 0},
         {1, 1},
         {0, 0},
         {5, 5},
         {-20, -40},
         {345, 865},
         {380, 160}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 30}, {340, 1020}, {400, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene ui;
        RectTransform& panel = AddPanel(ui);
        RectTransform& rect = AddRect(ui, panel, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        ExpectRect(rect.CanvasRect(), c.min, c.size);
        // The screen has the canvas's reference size here, so one canvas unit is one pixel and
        // both rectangles agree.
        ExpectRect(rect.ScreenRect(), c.min, c.size);
        // Local coordinates start at the pivot, so the corner lies minus pivot times size away,
        // wherever the rectangle is.
        ExpectRect(rect.LocalRect(), -c.pivot * c.size, c.size);
    }
}

TEST(RectTransform, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    UiScene ui;
    RectTransform& panel = AddPanel(ui);
    RectTransform& child = AddRect(ui, panel, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    panel.SetLocalScale({0.5f, 0.5f, 1});
    // The pivot at (540, 960) stays put while the distances from it halve: 540 - 100 = 440 and 960
    // - 50 = 910.
    ExpectRect(panel.CanvasRect(), {440, 910}, {200, 100});
    // The child's corner sits (-190, -80) from the panel's pivot at (540, 960), halved.
    ExpectRect(child.CanvasRect(), {445, 920}, {50, 25});
    // A popup scaled to nothing covers nothing.
    panel.SetLocalScale({0, 0, 1});
    EXPECT_EQ(child.ScreenRect().size, glm::vec2(0));
}

TEST(RectTransform, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 takes the ratio of widths and match 1 that of heights: 2400 / 1920 = 1.25. Between
    // them the ratios are blended as powers, not averaged: 1440x1920 has ratios 4/3 and 1, and at
    // 0.5 the scale is the square root of 4/3, about 1.1547, where a plain average would give
    // 1.1667.
    const Case cases[] = {
        {1080, 1920, 0, 1},     {2160, 3840, 0, 2},          {1080, 2400, 0, 1},
        {1080, 2400, 1, 1.25f}, {720, 1280, 0.5f, 2.0f / 3}, {1440, 1920, 0.5f, 1.1547005f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        UiScene ui;
        ui.World().Screen() = {c.width, c.height};
        auto& canvas = *ui.World().FindObjectOfType<engine::Canvas>();
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        // The canvas is as large in its own units as the screen is after dividing by the scale:
        // 1080x2400 at 1.25 gives 864x1920.
        glm::vec2 size = glm::vec2(c.width, c.height) / c.scale;
        ExpectRect(static_cast<RectTransform&>(canvas.GetTransform()).CanvasRect(), {0, 0}, size);
        // Stretched UI fills the screen; fixed-size UI keeps its size in canvas units.
        ExpectRect(AddRect(ui, ui.Root(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}).ScreenRect(), {0, 0},
                   {float(c.width), float(c.height)});
        // The corner is found in canvas units, half the canvas less 50, and then scaled to pixels.
        // At 2160x3840 that is (540 - 50, 960 - 50) * 2 = (980, 1820), with a side of 200 pixels.
        ExpectRect(
            AddRect(ui, ui.Root(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}).ScreenRect(),
            (size * 0.5f - 50.0f) * c.scale, glm::vec2(100 * c.scale));
    }
}

}  // namespace
