#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A box collider: `center` and `size` in the object's local units, scaled by the transform's lossy
/// scale and turned with its rotation.
class BoxCollider : public Collider {
public:
    static void Reflect(TypeBuilder<BoxCollider>& type);

    glm::vec3 BoxCenter() const override { return center; }
    glm::vec3 BoxSize() const override { return size; }
    void SetCenter(glm::vec3 value);
    void SetSize(glm::vec3 value);

private:
    glm::vec3 center{0};
    glm::vec3 size{1};
};

}  // namespace engine
