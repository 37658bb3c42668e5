#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::detail {

/// Colliders and bodies take part while enabled on an active object, up to the moment they or
/// their object are destroyed (not only from their removal at the end of the frame).
inline bool TakesPart(const Component& c) {
    return c.IsActiveAndEnabled() && !c.Owner().DestroyPending();
}

}  // namespace engine::detail
