#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Object;
class Transform;

/// What a contact report tells one side about the other. Valid for the duration of the handler;
/// the accessors read the other collider, which the engine checks is alive before each handler.
struct Collision {
    /// The other collider.
    Ref<engine::Collider> collider;
    /// The other collider's body; empty for a static collider.
    Ref<engine::Rigidbody> rigidbody;
    /// The touching points found by the step; empty in an exit report.
    std::vector<ContactPoint> contacts;

    /// The other collider's object, its transform and its tag.
    Object& GetObject() const;
    Transform& GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
};

}  // namespace engine
