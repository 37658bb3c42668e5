/*
 * Lines up the active child rectangles by writing their anchored positions. Arrange measures the
 * whole block first, then walks a cursor along the main axis and passes each child's new
 * lower-left corner to MoveInParentTo. Child sizes are read but not changed.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Arrange() {
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    if (!own) return;
    std::vector<RectTransform*> placed;
    for (Transform* child : own->Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && rect->Owner().ActiveSelf())
            placed.push_back(rect);
    // Besides saving work, this keeps the unsigned size() - 1 below from wrapping around.
    if (placed.empty()) return;

    Rect inner = own->LocalRect();
    inner.min += glm::vec2(padding.left, padding.bottom);
    inner.size -= glm::vec2(padding.left + padding.right, padding.bottom + padding.top);
    // Along the axis: main = 0 for rows, 1 for columns; columns run downwards.
    const int main = axis == Axis::Horizontal ? 0 : 1;
    const int cross = 1 - main;
    float length = spacing * float(placed.size() - 1);
    for (RectTransform* rect : placed) length += rect->Size()[main];
    // The start of the block along the axis, measured from the inner rectangle's lower left for rows
    // and from its upper left downwards for columns.
    const float slack = inner.size[main] - length;
    // For a column 300 high with two children of 100 and a spacing of 20, the slack is 80:
    // alignment 1 starts at the top, 0.5 starts 40 lower. Negative slack lets the block spill over
    // the edges by the same shares.
    float cursor =
        main == 0 ? inner.min.x + slack * childAlignment.x : inner.Max().y - slack * (1 - childAlignment.y);
    for (RectTransform* rect : placed) {
        glm::vec2 size = rect->Size();
        glm::vec2 min;
        min[cross] = inner.min[cross] + (inner.size[cross] - size[cross]) * childAlignment[cross];
        if (main == 0) {
            min.x = cursor;
            cursor += size.x + spacing;
        } else {
            // A column's cursor marks the child's top edge, while the corner to set is the lower
            // one.
            min.y = cursor - size.y;
            cursor -= size.y + spacing;
        }
        rect->MoveInParentTo(min);
    }
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type) {
    type.Enum<Axis>({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}})
        .Field("axis", &LayoutGroup::axis)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace engine
