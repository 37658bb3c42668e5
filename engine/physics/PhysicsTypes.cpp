#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsTypes(Reflection& types) {
    using C = RigidbodyConstraints;
    types.RegisterEnum<C>({{"None", C::None},
                           {"FreezePositionX", C::FreezePositionX},
                           {"FreezePositionY", C::FreezePositionY},
                           {"FreezePositionZ", C::FreezePositionZ},
                           {"FreezeRotationX", C::FreezeRotationX},
                           {"FreezeRotationY", C::FreezeRotationY},
                           {"FreezeRotationZ", C::FreezeRotationZ},
                           {"FreezePosition", C::FreezePosition},
                           {"FreezeRotation", C::FreezeRotation},
                           {"FreezeAll", C::FreezeAll}});
    types.Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &BoxCollider::isTrigger);
    // The bits as an integer, or one of the names above.
    types.Register<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Property(
            "constraints", [](const Rigidbody& body) { return static_cast<C>(body.constraints); },
            [](Rigidbody& body, C bits) { body.constraints = static_cast<int>(bits); });
}

}  // namespace engine
