/*
 * Joins the world's physics on Awake and leaves it on OnDestroy, and finds a collider's body by
 * climbing the transform chain.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/TakesPart.h"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const {
    // The collider's own object comes first, so a body there wins over an ancestor's. One that
    // fails TakesPart is passed over and the climb continues.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (const auto& component : t->Owner().Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && detail::TakesPart(*body))
                return body;
    return nullptr;
}

void Collider::Awake() { GetWorld().Physics().Add(*this); }

void Collider::OnDestroy() { GetWorld().Physics().Remove(*this); }

}  // namespace engine
