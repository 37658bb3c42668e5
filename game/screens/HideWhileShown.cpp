/*
 * Switches the listed objects off on enable and back on at disable, with `hid` carrying the set
 * between the two calls.
 */
#include "game/screens/HideWhileShown.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"

namespace game {

void HideWhileShown::OnEnable() {
    for (const auto& object : hidden)
        if (object && object->ActiveSelf()) {
            // Only objects found active are recorded, so one that was already hidden stays hidden
            // afterwards.
            object->SetActive(false);
            hid.push_back(object);
        }
}

void HideWhileShown::OnDisable() {
    for (const auto& object : hid)
        if (object && !object->DestroyPending()) object->SetActive(true);
    hid.clear();
}

void HideWhileShown::Reflect(engine::TypeBuilder<HideWhileShown>& type) {
    type.Field("hidden", &HideWhileShown::hidden);
}

}  // namespace game
