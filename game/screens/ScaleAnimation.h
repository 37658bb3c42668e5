#pragma once

#include <glm/glm.hpp>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Pops its object in (on enabling) and out by scale with a back-out ease; a hide deactivates the
/// object when it ends.
class ScaleAnimation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScaleAnimation>& type);

    glm::vec3 showScale{1, 1, 1};
    glm::vec3 hideScale{0, 0, 0};
    float animationDuration = 1;

    void OnEnable() override;
    /// Same as DoAnimation(false).
    void OnHide();
    /// Kills the running scale tween and starts one from the other end.
    void DoAnimation(bool isShow);
};

}  // namespace game
