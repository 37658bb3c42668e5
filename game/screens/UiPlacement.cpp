/*
 * Reads and sets positions for UI rectangles and plain objects through one set of calls. Each
 * function tests with dynamic_cast for a RectTransform and otherwise falls back to the plain
 * transform. World points of a rectangle are canvas points times the root canvas's scale factor,
 * so PlaceAtUiWorldPoint divides by the same factor that UiWorldPoint multiplies by.
 */
#include "game/screens/UiPlacement.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::RectTransform;

namespace game {

namespace {

// A rectangle with no root canvas counts as scale 1, which also keeps the division in
// PlaceAtUiWorldPoint defined.
float CanvasScale(const RectTransform& rect) {
    engine::Canvas* canvas = rect.RootCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

glm::vec2 UiLocalPosition(const engine::Transform& t) {
    if (auto* rect = dynamic_cast<const RectTransform*>(&t)) return rect->AnchoredPosition();
    return glm::vec2(t.LocalPosition());
}

void SetUiLocalPosition(engine::Transform& t, glm::vec2 value) {
    if (auto* rect = dynamic_cast<RectTransform*>(&t)) {
        rect->SetAnchoredPosition(value);
        return;
    }
    // Keeps the object's own z, since the value carries only x and y.
    t.SetLocalPosition({value.x, value.y, t.LocalPosition().z});
}

glm::vec3 UiWorldPoint(const engine::Transform& t) {
    if (auto* rect = dynamic_cast<const RectTransform*>(&t))
        return glm::vec3(rect->LocalToCanvas({0, 0}) * CanvasScale(*rect), 0);
    return t.Position();
}

void PlaceAtUiWorldPoint(engine::Transform& t, glm::vec3 point) {
    auto* rect = dynamic_cast<RectTransform*>(&t);
    if (!rect) {
        t.SetPosition(point);
        return;
    }
    // The pivot's canvas point is affine in the anchored position; measure its slope per axis.
    glm::vec2 target = glm::vec2(point) / CanvasScale(*rect);
    glm::vec2 anchored = rect->AnchoredPosition();
    glm::vec2 here = rect->LocalToCanvas({0, 0});
    // A trial move by one unit on both axes, overwritten below. With scale 2 and point x 300 the
    // target is 150; from here 100, slope 1 and anchored 10, the step is 50 and the result 60. An
    // axis with slope 0 stays where it was.
    rect->SetAnchoredPosition(anchored + glm::vec2(1));
    glm::vec2 slope = rect->LocalToCanvas({0, 0}) - here;
    glm::vec2 step{slope.x != 0 ? (target.x - here.x) / slope.x : 0,
                   slope.y != 0 ? (target.y - here.y) / slope.y : 0};
    rect->SetAnchoredPosition(anchored + step);
}

}  // namespace game
