#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

/// Makes the colliders on its object and below it (down to the next body) one moving body.
/// There is no gravity and no velocity: scripts move the body through its transform, and the
/// physics step only detects overlaps and pushes dynamic bodies out of solid colliders.
///
/// A body takes part while it is enabled on an active object; a disabled body is as if absent.
/// Changes to the fields take effect at the next physics step.
class Rigidbody : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody>& type);

    /// A kinematic body is never pushed and has no contact reports with static or kinematic
    /// colliders; it still has trigger reports.
    bool isKinematic = false;
    /// RigidbodyConstraints bits. Frozen position axes are world axes that depenetration leaves alone.
    int constraints = 0;

    bool IsFrozen(RigidbodyConstraints c) const { return HasConstraint(constraints, c); }

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
