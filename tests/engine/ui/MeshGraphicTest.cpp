/*
 * Builds the meshes of UI graphics and examines their vertices, or asks whether given points are
 * covered by their triangles. A mesh is made when it is read and kept until the graphic is marked
 * dirty or its size changes, which a subclass that counts its builds makes visible. Positions are
 * local, measured from the pivot. The image tests set a fill and probe points close to both sides
 * of the edge it should have.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"

using engine::Image;
using engine::MeshGraphic;
using engine::RectTransform;
using engine::VertexHelper;
using testing_support::Covers;
using testing_support::UiScene;

namespace {

/// A triangle over the lower half of its rectangle, counting its builds.
class Wedge : public MeshGraphic {
public:
    int builds = 0;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override {
        ++builds;
        engine::Rect r = LocalRect();
        // Just this vertex is given a colour, which lets a test tell it from the graphic's own
        // colour.
        int a = mesh.AddVert(r.min, {1, 0, 0, 1});
        int b = mesh.AddVert({r.Max().x, r.min.y});
        int c = mesh.AddVert(r.Center());
        mesh.AddTriangle(a, b, c);
    }
};

TEST(MeshGraphic, DefaultMeshIsOneRectangleOverTheRect) {
    UiScene ui;
    auto& graphic = ui.Add("Panel", ui.Root(), {0, 0}, {200, 100}).AddComponent<MeshGraphic>();
    static_cast<RectTransform&>(graphic.GetTransform()).SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, the 200x100 rectangle runs from (-100, -50) to (100, 50). Two
    // triangles share its four vertices, hence six indices; vertex 0 is the lower-left corner and
    // vertex 2 the upper-right one.
    const VertexHelper& mesh = graphic.GetMesh();
    EXPECT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.Indices().size(), 6u);
    EXPECT_EQ(mesh.Vertices()[0].position, glm::vec2(-100, -50));
    EXPECT_EQ(mesh.Vertices()[2].position, glm::vec2(100, 50));
    EXPECT_EQ(mesh.Vertices()[2].uv, glm::vec2(1, 1));
    EXPECT_TRUE(Covers(mesh, {99, -49}));
    EXPECT_FALSE(Covers(mesh, {101, 0}));
}

TEST(MeshGraphic, RebuildsWhenMarkedDirtyOrResizedOnly) {
    UiScene ui;
    auto& wedge = ui.Add("Wedge", ui.Root(), {0, 0}, {100, 100}).AddComponent<Wedge>();
    auto& rect = static_cast<RectTransform&>(wedge.GetTransform());
    wedge.GetMesh();
    // The second read finds the mesh still valid, so the build count and version stay at 1.
    wedge.GetMesh();
    EXPECT_EQ(wedge.builds, 1);
    EXPECT_EQ(wedge.MeshVersion(), 1u);

    // Neither moving it nor fading it changes its mesh.
    rect.SetAnchoredPosition({300, 300});
    wedge.SetColor({1, 1, 1, 0.5f});
    wedge.GetMesh();
    EXPECT_EQ(wedge.builds, 1);

    wedge.SetVerticesDirty();
    EXPECT_EQ(wedge.builds, 1) << "rebuilt when read, not when marked";
    wedge.GetMesh();
    EXPECT_EQ(wedge.builds, 2);

    rect.SetSizeDelta({200, 100});
    const VertexHelper& mesh = wedge.GetMesh();
    EXPECT_EQ(wedge.builds, 3);
    EXPECT_EQ(mesh.VertexCount(), 3) << "cleared before each build";
    // The pivot is at the lower-left corner, so the lower-right vertex follows the new width.
    EXPECT_EQ(mesh.Vertices()[1].position, glm::vec2(200, 0));
    // The half-transparent colour set above is not mixed into the vertices, which is why fading
    // needs no rebuild.
    EXPECT_EQ(mesh.Vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(wedge.MeshVersion(), 3u);
}

TEST(MeshGraphic, TriangleOfMissingVerticesIsDroppedWithAnError) {
    engine::MemoryLogSink log;
    VertexHelper mesh;
    mesh.AddVert({0, 0});
    mesh.AddVert({1, 0});
    // With two vertices the valid indices are 0 and 1: 2 is just past the end, and the next call
    // tries a negative one. A bad index drops the whole triangle and logs one error.
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, -1, 1);
    EXPECT_TRUE(mesh.Indices().empty());
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Image, FillShowsThePartOfTheRectThatTheAmountCovers) {
    using Method = Image::FillMethod;
    using Origin = Image::FillOrigin;
    struct Case {
        const char* what;
        Method method;
        Origin origin;
        bool clockwise;
        float amount;
        // Points of the 200x200 image, centred on its pivot: (-100, -100) .. (100, 100).
        std::vector<glm::vec2> shown, hidden;
    };
    // A quarter of the width of 200 is 50, so filling from the left ends at x = -50, between the
    // probes at -51 and -49. Radial fills sweep around the centre from the middle of the origin's
    // side. An eighth counter-clockwise from the right ends at 45 degrees: (90, 80), at about 42,
    // is shown and (80, 95), at about 50, is hidden. Three quarters clockwise from the bottom pass
    // left, top and right, leaving the lower-right quarter empty.
    const Case cases[] = {
        {"horizontal from the left",
         Method::Horizontal,
         Origin::Left,
         true,
         0.25f,
         {{-90, 0}, {-51, 90}},
         {{-49, 0}, {90, 0}}},
        {"horizontal from the right",
         Method::Horizontal,
         Origin::Right,
         true,
         0.25f,
         {{90, 0}, {51, -90}},
         {{49, 0}, {-90, 0}}},
        {"vertical from the top",
         Method::Vertical,
         Origin::Top,
         true,
         0.5f,
         {{0, 10}, {-90, 90}},
         {{0, -10}}},
        {"radial quarter from the top, clockwise",
         Method::Radial360,
         Origin::Top,
         true,
         0.25f,
         {{10, 90}, {90, 10}, {50, 50}},
         {{-10, 90}, {90, -10}, {-50, -50}}},
        {"radial quarter from the top, counter-clockwise",
         Method::Radial360,
         Origin::Top,
         false,
         0.25f,
         {{-10, 90}, {-90, 10}},
         {{10, 90}, {90, 10}}},
        {"radial three quarters from the bottom, clockwise",
         Method::Radial360,
         Origin::Bottom,
         true,
         0.75f,
         {{-10, -90}, {-90, 0}, {0, 90}, {90, 90}},
         {{10, -90}, {90, -10}}},
        {"radial eighth from the right, counter-clockwise",
         Method::Radial360,
         Origin::Right,
         false,
         0.125f,
         {{90, 10}, {90, 80}},
         {{80, 95}, {90, -10}}},
        {"empty", Method::Radial360, Origin::Top, true, 0, {}, {{0, 0}, {50, 50}}},
        {"full", Method::Radial360, Origin::Top, true, 1, {{-99, -99}, {99, 99}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene ui;
        auto& image = ui.Add("Timer", ui.Root(), {0, 0}, {200, 200}).AddComponent<Image>();
        // Puts the local origin at the image's centre, which the probe points count from.
        static_cast<RectTransform&>(image.GetTransform()).SetPivot({0.5f, 0.5f});
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const VertexHelper& mesh = image.GetMesh();
        for (glm::vec2 p : c.shown) EXPECT_TRUE(Covers(mesh, p)) << p.x << "," << p.y;
        for (glm::vec2 p : c.hidden) EXPECT_FALSE(Covers(mesh, p)) << p.x << "," << p.y;
    }
}

TEST(Image, FillAmountIsClampedAndRebuildsTheMesh) {
    UiScene ui;
    auto& image = ui.Add("Bar", ui.Root(), {0, 0}, {100, 10}).AddComponent<Image>();
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    EXPECT_EQ(image.GetMesh().Vertices()[1].position.x, 50);
    // The texture coordinate stops at one half together with the position: the picture is cut off,
    // not squeezed into the smaller area.
    EXPECT_EQ(image.GetMesh().Vertices()[1].uv.x, 0.5f);
    image.SetFillAmount(3);
    EXPECT_EQ(image.FillAmount(), 1);
    EXPECT_EQ(image.GetMesh().Vertices()[1].position.x, 100);
    image.SetFillAmount(-1);
    // Clamped to 0, which gives a mesh without vertices instead of one of zero width.
    EXPECT_EQ(image.GetMesh().VertexCount(), 0);
}

}  // namespace
