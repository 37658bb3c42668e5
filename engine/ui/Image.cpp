/*
 * Builds an image's mesh from its rectangle and fill settings, and exposes those settings to
 * reflection. Each setter here marks the vertices dirty, so the next GetMesh runs OnPopulateMesh,
 * which adds a whole rectangle, a cropped one, a fan of triangles or nothing. Positions and
 * texture coordinates are cut together, so a partial fill crops the sprite instead of squeezing
 * it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/ui/GraphicFields.h"

namespace engine {

namespace {

// Where a radial fill starts, in degrees counter-clockwise from +x.
float StartAngle(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Bottom:
            return 270;
        case Image::FillOrigin::Right:
            return 0;
        case Image::FillOrigin::Top:
            return 90;
        case Image::FillOrigin::Left:
            return 180;
    }
    // Reached only by a value outside the enumeration, which then counts as Bottom.
    return 270;
}

// The point of the square [-1, 1]² hit by a ray from its centre at `degrees`.
glm::vec2 SquareEdgePoint(float degrees) {
    float r = glm::radians(degrees);
    glm::vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component puts it at exactly 1 or -1: at 45° (0.71, 0.71) becomes the
    // corner (1, 1). That component is never below about 0.71, so the divisor cannot be zero.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void Image::SetType(Type value) {
    type = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin value) {
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    Rect rect = LocalRect();
    // A full fill of either kind needs no cutting. At zero neither branch runs and the mesh stays
    // empty.
    if (type == Type::Simple || fillAmount >= 1) {
        mesh.AddRect(rect);
    } else if (fillAmount > 0) {
        if (fillMethod == FillMethod::Radial360)
            AddRadialFill(mesh, rect);
        else
            AddLinearFill(mesh, rect);
    }
}

void Image::AddLinearFill(VertexHelper& mesh, const Rect& rect) const {
    bool horizontal = fillMethod == FillMethod::Horizontal;
    int axis = horizontal ? 0 : 1;
    // An origin that does not belong to the axis counts as the near side, so the default Bottom
    // fills a horizontal image from the left.
    bool fromFar = fillOrigin == (horizontal ? FillOrigin::Right : FillOrigin::Top);
    Rect part = rect;
    Rect uv{{0, 0}, {1, 1}};
    part.size[axis] *= fillAmount;
    uv.size[axis] = fillAmount;
    // A fill from the far side keeps its size but moves to the other end. With x from -100 to 100
    // and a quarter filled from the right, the part is 50 wide and starts at 50, and u runs from
    // 0.75 to 1.
    if (fromFar) {
        part.min[axis] = rect.Max()[axis] - part.size[axis];
        uv.min[axis] = 1 - fillAmount;
    }
    mesh.AddRect(part, glm::vec4(1), uv);
}

void Image::AddRadialFill(VertexHelper& mesh, const Rect& rect) const {
    float start = StartAngle(fillOrigin);
    // Angles grow counter-clockwise, so a clockwise sweep subtracts.
    float direction = fillClockwise ? -1.0f : 1.0f;
    float sweep = fillAmount * 360.0f;
    // The sector's outline: its start on the edge, the corners it passes, its end on the edge.
    std::vector<std::pair<float, float>> outline{{0.0f, start}};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees the sweep travels before it meets this corner. std::fmod keeps the sign of its
        // dividend, so 720 is added to keep that positive. Clockwise from Bottom (270), corner 225
        // lies 45 along and corner 315 lies 315 along.
        float along = std::fmod(direction * (corner - start) + 720.0f, 360.0f);
        if (along > 0 && along < sweep) outline.push_back({along, corner});
    }
    // The corners are listed by angle, but the sweep may meet them in another order. The start has
    // distance 0 and stays first; the end is appended afterwards, as it lies beyond every corner
    // kept.
    std::sort(outline.begin(), outline.end());
    outline.push_back({sweep, start + direction * sweep});

    glm::vec2 center = rect.Center();
    glm::vec2 half = rect.size * 0.5f;
    auto add = [&](glm::vec2 unit) {
        // The unit square maps to the rectangle for the position and to 0..1 for the texture
        // coordinate.
        return mesh.AddVert(center + unit * half, glm::vec4(1), (unit + 1.0f) * 0.5f);
    };
    int hub = add({0, 0});
    int previous = add(SquareEdgePoint(outline.front().second));
    for (std::size_t i = 1; i < outline.size(); ++i) {
        int next = add(SquareEdgePoint(outline[i].second));
        // Counter-clockwise winding whichever way the sector turns.
        if (fillClockwise)
            mesh.AddTriangle(hub, next, previous);
        else
            mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
}

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Enum<Type>({{"Simple", Type::Simple}, {"Filled", Type::Filled}});
    type.Enum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                           {"Vertical", FillMethod::Vertical},
                           {"Radial360", FillMethod::Radial360}});
    type.Enum<FillOrigin>({{"Bottom", FillOrigin::Bottom},
                           {"Right", FillOrigin::Right},
                           {"Top", FillOrigin::Top},
                           {"Left", FillOrigin::Left}});
    // Bound to the setters rather than the fields, so that a value set by name is clamped and
    // marks the mesh dirty as in code.
    GraphicFields(type)
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("type", &Image::GetType, &Image::SetType)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

}  // namespace engine
