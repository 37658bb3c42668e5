/*
 * Builds a frame-shaped mesh and a matching press filter from two rectangles. CalcBounds caches
 * the corners of both in outer-local units and OnPopulateMesh turns the cached corners into
 * triangles, while IsRaycastLocationValid tests the hole's current screen rectangle instead of the
 * cache. Awake fills the cache once; with realtimeRefresh on, Update refills it each frame and
 * marks the mesh dirty.
 */
#include "game/screens/HollowOutMask.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HollowOutMask::Awake() {
    outer_trans = dynamic_cast<engine::RectTransform*>(&GetTransform());
    CalcBounds();
}

void HollowOutMask::Update() {
    if (!realtimeRefresh) return;
    CalcBounds();
    SetVerticesDirty();
}

void HollowOutMask::CalcBounds() {
    if (!inner_trans || !outer_trans) return;
    engine::Rect outer = outer_trans->LocalRect();
    outer_lb = outer.min;
    outer_rt = outer.Max();
    // Canvas points map to the outer rectangle's local units by an axis-aligned affine map.
    glm::vec2 origin = outer_trans->LocalToCanvas({0, 0});
    // Two mapped points give origin and scale: if (0,0) maps to (100,50) and (1,1) to (102,52),
    // unit is (2,2) and canvas point (110,60) becomes local (5,5).
    glm::vec2 unit = outer_trans->LocalToCanvas({1, 1}) - origin;
    auto toOuter = [&](glm::vec2 canvasPoint) {
        glm::vec2 d = canvasPoint - origin;
        return glm::vec2(unit.x != 0 ? d.x / unit.x : 0, unit.y != 0 ? d.y / unit.y : 0);
    };
    engine::Rect inner = inner_trans->CanvasRect();
    engine::Rect local = engine::Rect::FromMinMax(toOuter(inner.min), toOuter(inner.Max()));
    inner_lb = local.min;
    inner_rt = local.Max();
}

void HollowOutMask::OnPopulateMesh(engine::VertexHelper& mesh) {
    if (!inner_trans) {
        MeshGraphic::OnPopulateMesh(mesh);
        return;
    }
    // White vertices: the graphic's colour tints the mesh when it is drawn.
    const glm::vec2 corners[] = {
        outer_lb, {outer_lb.x, outer_rt.y}, outer_rt, {outer_rt.x, outer_lb.y},
        inner_lb, {inner_lb.x, inner_rt.y}, inner_rt, {inner_rt.x, inner_lb.y},
    };
    for (glm::vec2 corner : corners) mesh.AddVert(corner);
    // Indices 0-3 are the outer corners and 4-7 the inner ones, both from lower left through upper
    // left; two triangles fill each side of the frame.
    const int triangles[][3] = {{0, 1, 4}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6},
                                {2, 6, 3}, {6, 3, 7}, {4, 7, 3}, {0, 4, 3}};
    for (const auto& t : triangles) mesh.AddTriangle(t[0], t[1], t[2]);
}

bool HollowOutMask::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    return !inner_trans || !inner_trans->ScreenRect().Contains(screenPoint);
}

void HollowOutMask::Reflect(engine::TypeBuilder<HollowOutMask>& type) {
    type.Inherit<engine::MeshGraphic>()
        .Field("inner_trans", &HollowOutMask::inner_trans)
        .Field("realtimeRefresh", &HollowOutMask::realtimeRefresh);
}

}  // namespace game
