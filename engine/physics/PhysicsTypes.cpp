/*
 * Ties each physics component class to the string by which reflection knows it, one call per
 * class.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsTypes(Reflection& types) {
    types.Register<BoxCollider>("BoxCollider");
    types.Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
