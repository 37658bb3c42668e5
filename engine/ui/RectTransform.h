#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

/// The transform of a UI object: placed inside its parent's rectangle by anchors, pivot, anchored
/// position and size, in canvas units.
///
/// The anchors are points of the parent's rectangle (0..1 on each axis); when they meet, the size is
/// sizeDelta, otherwise the anchors' rectangle grown by sizeDelta. The pivot (0..1 of the own
/// rectangle) sits at anchoredPosition from the point between the anchors that the pivot picks.
/// The local scale scales the rectangle about the pivot. The plain local position and rotation do
/// not place a UI rectangle; rectangles stay axis-aligned.
///
/// The root of a UI tree is the rectangle of its canvas: the whole screen in canvas units, with its
/// lower-left corner at the canvas origin.
class RectTransform : public Transform {
public:
    static void Reflect(TypeBuilder<RectTransform>& type);

    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value) {
        anchoredPosition = value;
        MarkChanged();
    }
    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value) {
        anchorMin = value;
        MarkChanged();
    }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value) {
        anchorMax = value;
        MarkChanged();
    }
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value) {
        pivot = value;
        MarkChanged();
    }
    /// Size relative to the anchors' rectangle (the plain size when both anchors meet).
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value) {
        sizeDelta = value;
        MarkChanged();
    }

    /// The rectangle in its own units, relative to its pivot (unscaled).
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().size; }
    /// The rectangle in the root canvas's units, origin at the canvas's lower-left corner, with the
    /// scales of this rectangle and of its parents applied.
    Rect CanvasRect() const;
    /// The rectangle in screen pixels, origin bottom left: the canvas rectangle times the canvas's
    /// scale factor (a screen-overlay canvas's world space is the screen).
    Rect ScreenRect() const;
    /// The unscaled rectangle in its parent's LocalRect space (pivot-relative units).
    Rect RectInParent() const;
    /// Moves the rectangle by its anchored position so that RectInParent's lower-left corner is `min`.
    void MoveInParentTo(glm::vec2 min);
    /// A point of LocalRect's space in the root canvas's units.
    glm::vec2 LocalToCanvas(glm::vec2 point) const;
    /// The canvas this rectangle belongs to (on its root), or null.
    Canvas* RootCanvas() const;

private:
    /// The parent's rectangle in the parent's pivot-relative units (empty at the origin for a root).
    Rect ParentRect() const;
    /// The canvas this object is the root rectangle of, or null.
    Canvas* DrivingCanvas() const;
    /// Where the pivot sits in the parent's pivot-relative units.
    glm::vec2 PivotInParent() const;

    glm::vec2 anchoredPosition{0};
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100};
};

}  // namespace engine
