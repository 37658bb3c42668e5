/*
 * Derives a UI rectangle from anchors, pivot and size on each call, caching nothing. LocalRect
 * climbs to the root for the parents' sizes, PivotInParent places the pivot in the parent, and the
 * canvas and screen rectangles chain those steps up the tree. The climb ends where the parent is
 * no RectTransform; a canvas on that object supplies the root's size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Null both for a missing parent and for one that is a plain Transform.
const RectTransform* ParentOf(const RectTransform& t) {
    return dynamic_cast<const RectTransform*>(t.Parent());
}

}  // namespace

Canvas* RectTransform::DrivingCanvas() const {
    return ParentOf(*this) ? nullptr : Owner().GetComponent<Canvas>();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parentRect = ParentOf(*this);
    return parentRect ? parentRect->LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const {
    glm::vec2 size;
    if (Canvas* canvas = DrivingCanvas()) {
        size = canvas->Size();
    } else {
        // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400
        // + 20 = 420.
        size = ParentRect().size * (anchorMax - anchorMin) + sizeDelta;
    }
    return {-pivot * size, size};
}

glm::vec2 RectTransform::PivotInParent() const {
    if (Canvas* canvas = DrivingCanvas()) return pivot * canvas->Size();
    Rect parent = ParentRect();
    glm::vec2 lower = parent.min + parent.size * anchorMin;
    glm::vec2 upper = parent.min + parent.size * anchorMax;
    // When both anchors meet, the pivot drops out and the anchor point alone counts.
    return glm::mix(lower, upper, pivot) + anchoredPosition;
}

Rect RectTransform::RectInParent() const {
    Rect local = LocalRect();
    return {PivotInParent() + local.min, local.size};
}

void RectTransform::MoveInParentTo(glm::vec2 min) {
    glm::vec2 offset = min - RectInParent().min;
    // Rounding leaves a remainder far below a pixel; moving by it would mark the rectangle changed
    // on every call.
    if (glm::any(glm::greaterThan(glm::abs(offset), glm::vec2(1e-3f))))
        SetAnchoredPosition(anchoredPosition + offset);
}

glm::vec2 RectTransform::LocalToCanvas(glm::vec2 point) const {
    for (const RectTransform* t = this; t; t = ParentOf(*t)) {
        // The canvas's own rectangle is the screen: its scale does not apply.
        if (t->DrivingCanvas()) return t->PivotInParent() + point;
        // The point is relative to this pivot, so it must be scaled before it is shifted: 10 at
        // scale 2 with the pivot at 30 gives 50. The result is relative to the parent's pivot, as
        // the next round expects.
        point = t->PivotInParent() + point * glm::vec2(t->LocalScale());
    }
    // Reached only when the root has no canvas.
    return point;
}

Rect RectTransform::CanvasRect() const {
    Rect local = LocalRect();
    // A negative scale swaps the corners; FromMinMax puts them back in order so that the size is
    // not negative.
    return Rect::FromMinMax(LocalToCanvas(local.min), LocalToCanvas(local.Max()));
}

Canvas* RectTransform::RootCanvas() const {
    const RectTransform* root = this;
    while (const RectTransform* up = ParentOf(*root)) root = up;
    return root->DrivingCanvas();
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    Canvas* canvas = RootCanvas();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    return {r.min * scale, r.size * scale};
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    type.Inherit<Transform>()
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

}  // namespace engine
