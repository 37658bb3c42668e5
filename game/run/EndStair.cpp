/*
 * Writes a stair's value on its two labels and, on a stair flagged isMax, resizes a collider at
 * start.
 */
#include "game/run/EndStair.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void EndStair::Start() {
    if (!isMax) return;
    auto boxes = Owner().GetComponents<engine::BoxCollider>();
    // Only the second box changes, to 50 units high; with fewer than two boxes nothing does.
    if (boxes.size() >= 2) boxes[1]->SetSize({1, 50, 1});
}

void EndStair::SetValue(int targetValue) {
    value = targetValue;
    // A value of 3 reads "x3" on both labels.
    std::string label = "x" + std::to_string(value);
    if (textValue) textValue->text = label;
    if (textValue2) textValue2->text = label;
}

void EndStair::Reflect(engine::TypeBuilder<EndStair>& type) {
    type.Field("textValue", &EndStair::textValue)
        .Field("textValue2", &EndStair::textValue2)
        .Field("value", &EndStair::value)
        .Field("isMax", &EndStair::isMax);
}

}  // namespace game
