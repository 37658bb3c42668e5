#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Drives its object in a circle: forward along its own +z while turning about its own up axis.
class RadiusMoving : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RadiusMoving>& type);

    /// Degrees per second of turning.
    float rotateSpeed = 1;
    /// Units per second of forward motion.
    float movingSpeed = 10;

    void Update() override;
};

}  // namespace game
