#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Something the UI draws with a tint colour (images, texts, custom meshes); a raycast target
/// receives pointer events.
class Graphic : public Component {
public:
    glm::vec4 Color() const { return color; }
    void SetColor(glm::vec4 value) { color = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

private:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;
};

}  // namespace engine
