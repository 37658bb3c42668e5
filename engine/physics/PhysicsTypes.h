#pragma once

namespace engine {

class Reflection;

/// BoxCollider and Rigidbody with the fields scene and template files set.
void RegisterPhysicsTypes(Reflection& types);

}  // namespace engine
