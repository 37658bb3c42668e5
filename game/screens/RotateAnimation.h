#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Spins its object about its own axes by a fixed amount per frame (not scaled by frame time).
class RotateAnimation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RotateAnimation>& type);

    /// Degrees per frame.
    float rotateSpeed = 3;
    glm::vec3 direction{0, 0, 1};

    void Update() override;
};

}  // namespace game
