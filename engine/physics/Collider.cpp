/*
 * Ties a collider to its world's physics: Awake adds it, OnDestroy removes it, and enabling,
 * disabling and the setters report through Changed, which does nothing while physicsId is zero.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/TakesPart.h"

namespace engine {

// Searches this object first and then its parents, so the nearest body that takes part wins.
Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (const auto& component : t->Owner().Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && detail::TakesPart(*body))
                return body;
    return nullptr;
}

void Collider::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    const Transform& t = GetTransform();
    min = glm::vec3(std::numeric_limits<float>::max());
    max = -min;
    glm::vec3 center = BoxCenter(), half = BoxSize() * 0.5f;
    // Bits 0, 1 and 2 of `i` pick the sign on x, y and z, so 5 gives +x, -y, +z. All eight corners
    // are needed because rotation can make any of them the extreme.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner =
            center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        glm::vec3 p = t.TransformPoint(corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

void Collider::Awake() {
    GetWorld().Physics().Add(*this);
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    Changed();
}

void Collider::Changed() {
    // Before it joins, the first step picks up whatever it holds then.
    if (physicsId) GetWorld().Physics().ColliderChanged(*this);
}

void Collider::OnEnable() {
    Changed();
}

void Collider::OnDisable() {
    Changed();
}

void Collider::OnDestroy() {
    GetWorld().Physics().Remove(*this);
}

}  // namespace engine
