#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

/// Keeps camTransform at Offset from Target, trailing it with a critically damped smoothing.
/// The smoothing starts from the position of the object carrying this component.
class CameraFollow : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraFollow>& type);

    /// Unset in the scene: the loaded level's runner, taken at first activation.
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> camTransform;
    /// Goal relative to Target; measured once, at first activation.
    glm::vec3 Offset{0};
    float SmoothTime = 0.3f;
    /// The smoothing's velocity, carried from frame to frame.
    glm::vec3 velocity{0};

    void Start() override;
    void LateUpdate() override;

    void GetOffset();
};

}  // namespace game
