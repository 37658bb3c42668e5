/*
 * Reports enabling and disabling alike as a body change, so that colliders look up their body
 * again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() { GetWorld().Physics().BodiesChanged(); }

void Rigidbody::OnDisable() { GetWorld().Physics().BodiesChanged(); }

}  // namespace engine
