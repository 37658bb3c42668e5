/*
 * Places children of known sizes in a group and compares their lower-left corners in canvas units
 * with positions worked out by hand. The layout is done as part of a frame, so the tests change
 * the children or settings first, step a frame and then read the rectangles. One test takes the
 * same settings from a scene file. With y pointing up, a column starts at the top and its
 * positions fall.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"

using engine::LayoutGroup;
using engine::RectTransform;
using testing_support::UiScene;

namespace {

using Axis = LayoutGroup::Axis;

RectTransform& RectOf(engine::Object& o) {
    return static_cast<RectTransform&>(o.GetTransform());
}

void ExpectMin(const RectTransform& rect, glm::vec2 min) {
    // The object's name is added because one case checks several children.
    EXPECT_NEAR(rect.CanvasRect().min.x, min.x, 1e-3f) << rect.Owner().Name();
    EXPECT_NEAR(rect.CanvasRect().min.y, min.y, 1e-3f) << rect.Owner().Name();
}

// A 600x400 group with its lower-left corner at (100, 100) of the canvas, and three children of
// 100x50, 200x80 and 50x50 placed far off by hand, each anchored in its own way.
struct Row {
    explicit Row(UiScene& ui) : group(ui.Add("Group", ui.Root(), {100, 100}, {600, 400})) {
        children.push_back(&ui.Add("A", group.GetTransform(), {-500, -500}, {100, 50}));
        engine::Object& b = ui.Add("B", group.GetTransform(), {0, 0}, {200, 80});
        // B hangs from the group's centre by its own centre, so a layout that wrote positions
        // without regard to anchors and pivot would put it elsewhere than A.
        RectOf(b).SetAnchorMin({0.5f, 0.5f});
        RectOf(b).SetAnchorMax({0.5f, 0.5f});
        RectOf(b).SetPivot({0.5f, 0.5f});
        RectOf(b).SetAnchoredPosition({900, 900});
        children.push_back(&b);
        // Stretched over the group's height, less 350: 50 high.
        engine::Object& c = ui.Add("C", group.GetTransform(), {0, 0}, {50, -350});
        // With the anchors at the bottom and top of the group, the height is 400 - 350 = 50.
        RectOf(c).SetAnchorMax({0, 1});
        children.push_back(&c);
    }
    engine::Object& group;
    // Stays in the order of creation A, B, C, even after a test has changed the sibling order.
    std::vector<engine::Object*> children;
};

TEST(LayoutGroup, PlacesTheActiveChildrenInSiblingOrderAlongItsAxis) {
    struct Case {
        const char* what;
        Axis axis;
        float spacing;
        engine::RectOffset padding;  // left, right, top, bottom
        glm::vec2 alignment;
        int inactive;  // a child switched off, or -1
        bool firstMovedLast;
        std::vector<glm::vec2> mins;  // by child A, B, C; the inactive one is not checked
    };
    constexpr Axis across = Axis::Horizontal, down = Axis::Vertical;
    // The group spans (100, 100) to (700, 500). In the first row B starts at 100 + 100 + 10 = 210
    // and its bottom is 500 - 80 = 420. In "mid" the padding leaves x from 120 to 660; the
    // children and gaps take 370 of those 540, and half of the remaining 170 puts A at 120 + 85 =
    // 205. Across the row A is centred within 130..490, at 130 + (360 - 50) / 2 = 285.
    const Case cases[] = {
        {"row from the upper left", across, 10, {}, {0, 1}, -1, false, {{100, 450}, {210, 420}, {420, 450}}},
        {"column, upper left", down, 20, {}, {0, 1}, -1, false, {{100, 450}, {100, 350}, {100, 280}}},
        {"mid", across, 10, {20, 40, 10, 30}, {.5f, .5f}, -1, false, {{205, 285}, {315, 270}, {525, 285}}},
        {"column at the lower right", down, 0, {}, {1, 0}, -1, false, {{600, 230}, {500, 150}, {650, 100}}},
        {"an inactive child takes no place", across, 10, {}, {0, 1}, 1, false, {{100, 450}, {}, {210, 450}}},
        {"moved last, placed last", across, 10, {}, {0, 1}, -1, true, {{370, 450}, {100, 420}, {310, 450}}},
        {"moved last, at the bottom", down, 20, {}, {0, 1}, -1, true, {{100, 280}, {100, 420}, {100, 350}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene ui;
        Row row(ui);
        auto& layout = row.group.AddComponent<LayoutGroup>();
        layout.axis = c.axis;
        layout.spacing = c.spacing;
        layout.padding = c.padding;
        layout.childAlignment = c.alignment;
        // A first layout with all three children in place makes the changes below act on a group
        // that is already laid out.
        ui.Step();
        if (c.inactive >= 0) row.children[std::size_t(c.inactive)]->SetActive(false);
        if (c.firstMovedLast) row.children[0]->GetTransform().SetAsLastSibling();
        ui.Step();
        for (std::size_t i = 0; i < row.children.size(); ++i)
            if (int(i) != c.inactive) ExpectMin(RectOf(*row.children[i]), c.mins[i]);
    }
}

// A child shown during a frame has its place once the frame's work is done, before the next
// frame's pointer events; hiding it again closes the gap.
TEST(LayoutGroup, FollowsChildrenShownAndHiddenDuringAFrame) {
    UiScene ui;
    Row row(ui);
    row.children[0]->SetActive(false);
    row.group.AddComponent<LayoutGroup>().axis = Axis::Vertical;
    ui.Step();
    // A is hidden, so B comes first, with its top at 500 and its bottom at 420.
    ExpectMin(RectOf(*row.children[1]), {100, 420});

    row.children[0]->SetActive(true);
    // The sibling order is now B, C, A, so A goes below C: 420 - 50 = 370 for C, then 320 for A.
    row.children[0]->GetTransform().SetAsLastSibling();
    ui.Step();
    ExpectMin(RectOf(*row.children[1]), {100, 420});
    ExpectMin(RectOf(*row.children[2]), {100, 370});
    ExpectMin(RectOf(*row.children[0]), {100, 320});

    row.children[2]->SetActive(false);
    ui.Step();
    // A moves up into the place that C has left.
    ExpectMin(RectOf(*row.children[0]), {100, 370});
}

// A scale on a child (a pop-in) does not move its neighbours.
TEST(LayoutGroup, PlacesChildrenByTheirUnscaledSize) {
    UiScene ui;
    Row row(ui);
    row.group.AddComponent<LayoutGroup>();
    row.children[0]->GetTransform().SetLocalScale({0.1f, 0.1f, 1});
    ui.Step();
    // B starts at 100 + 100 = 200; had A's scaled width of 10 counted, it would start at 110.
    ExpectMin(RectOf(*row.children[1]), {200, 420});
}

TEST(LayoutGroup, IsSetUpFromASceneFile) {
    testing_support::TempAssetTree tree;
    tree.Write("UI/Row.json", R"({"objects": [
      {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Row", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                         "sizeDelta": [600, 200]},
         "components": [{"type": "LayoutGroup", "fields": {"axis": "Horizontal", "spacing": 12,
             "padding": {"left": 8, "right": 0, "top": 4, "bottom": 0}, "childAlignment": [0, 1]}}],
         "children": [
           {"name": "A", "rectTransform": {"sizeDelta": [100, 100]}},
           {"name": "Off", "active": false, "rectTransform": {"sizeDelta": [100, 100]}},
           {"name": "B", "rectTransform": {"sizeDelta": [50, 50]}}]}]}]})");
    // In place before the load, so that problems met while reading or instantiating the file are
    // caught.
    engine::MemoryLogSink log;
    engine::World world{engine::WorldConfig{tree.Root()}};
    auto copy = world.Assets().Load<const engine::ObjectTemplate>("UI/Row");
    ASSERT_TRUE(copy);
    engine::Object& canvas = world.Instantiate(*copy);
    // The message is evaluated only when the check fails, which is when there is a first line to
    // read.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    world.Frame(1.0 / 60);
    auto rect = [&](const char* path) {
        return RectOf(canvas.GetTransform().Find(path)->Owner()).CanvasRect();
    };
    // Row is 200 high at the canvas's origin: A is at x 8 and y 200 - 4 - 100 = 96. "Off" is
    // inactive and takes neither width nor spacing, so B is at x 8 + 100 + 12 = 120 and y 196 - 50
    // = 146.
    EXPECT_EQ(rect("Row/A").min, glm::vec2(8, 96));
    EXPECT_EQ(rect("Row/B").min, glm::vec2(120, 146));
}

}  // namespace
