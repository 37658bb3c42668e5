#pragma once

namespace engine {

class TypeRegistry;

/// BoxCollider and Rigidbody with the fields scene and template files set.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
