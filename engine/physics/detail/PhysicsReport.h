#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

/// What one side of a pair hears: `self` is the collider whose objects receive it.
struct PhysicsReport {
    enum class Moment { Enter, Stay, Exit };

    Moment moment = Moment::Enter;
    bool trigger = false;
    Ref<Collider> self;
    /// The body as the step saw it; its object hears the report too when it is not self's object.
    Ref<Rigidbody> selfBody;
    Ref<Collider> other;
    Ref<Rigidbody> otherBody;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine::detail
