#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"

namespace engine {

/// Places the active children of its UI object in a row (left to right) or a column (top to
/// bottom), in sibling order, `spacing` apart, inside its rectangle less `padding`. Inactive
/// children take no place, so moving a child to the last sibling moves it to the end of the row.
///
/// The group owns its children's anchored positions: it sets them when it is enabled and after each
/// frame's work (LateUpdate), so that drawing and the next frame's pointer events see the order of
/// that frame. Sizes are the children's own, unscaled (a pop-in's scale does not move its
/// neighbours).
class LayoutGroup : public Component {
public:
    static void Reflect(TypeBuilder<LayoutGroup>& type);

    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Horizontal;
    float spacing = 0;
    RectOffset padding;
    /// Where the children sit in the padded rectangle, 0..1 per axis as a pivot: along the axis for
    /// the block of all children, across it for each child. (0, 1): the upper-left corner.
    glm::vec2 childAlignment{0, 1};

    /// Places the children now.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
