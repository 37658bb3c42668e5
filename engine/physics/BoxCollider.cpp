/*
 * Makes the box's center, size and trigger flag readable and settable by name, and passes each
 * change on to the physics world through Collider's Changed.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/Reflection.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Property("center", &BoxCollider::BoxCenter, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::BoxSize, &BoxCollider::SetSize)
        .Property("isTrigger", &BoxCollider::IsTrigger, &BoxCollider::SetTrigger);
}

void BoxCollider::SetCenter(glm::vec3 value) {
    center = value;
    Changed();
}

void BoxCollider::SetSize(glm::vec3 value) {
    size = value;
    Changed();
}

}  // namespace engine
