#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

/// The transform of a UI object: placed inside its parent's rectangle by anchors, pivot, anchored
/// position and size, in canvas units.
class RectTransform : public Transform {
public:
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

private:
    glm::vec2 anchoredPosition{0};
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100};
};

}  // namespace engine
