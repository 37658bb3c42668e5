#include "engine/physics/BoxCollider.h"

#include "engine/assets/Reflection.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &BoxCollider::isTrigger);
}

}  // namespace engine
