/*
 * Passes the body's enabling and disabling on to the physics world, and describes its fields to
 * reflection. The colliders concerned are marked there and look for their body at the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    GetWorld().Physics().BodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    GetWorld().Physics().BodyDisabled(*this);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    using C = RigidbodyConstraints;
    // Names stand for bits and for combinations of them: FreezePosition stores 2 | 4 | 8 = 14. The
    // field itself is a plain int, so the property below casts to the enum and back for these
    // names to apply.
    type.Enum<C>({{"None", C::None},
                  {"FreezePositionX", C::FreezePositionX},
                  {"FreezePositionY", C::FreezePositionY},
                  {"FreezePositionZ", C::FreezePositionZ},
                  {"FreezeRotationX", C::FreezeRotationX},
                  {"FreezeRotationY", C::FreezeRotationY},
                  {"FreezeRotationZ", C::FreezeRotationZ},
                  {"FreezePosition", C::FreezePosition},
                  {"FreezeRotation", C::FreezeRotation},
                  {"FreezeAll", C::FreezeAll}})
        .Field("isKinematic", &Rigidbody::isKinematic)
        // The bits as an integer, or one of the names above.
        .Property(
            "constraints", [](const Rigidbody& body) { return static_cast<C>(body.constraints); },
            [](Rigidbody& body, C bits) { body.constraints = static_cast<int>(bits); });
}

}  // namespace engine
