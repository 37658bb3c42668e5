#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

/// Turns its object a quarter turn at the corners of the track: entering a volume tagged
/// "rotateLeft" or "rotateRight" turns it once per volume.
class RotateMovement : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RotateMovement>& type);

    static constexpr float turnSeconds = 0.7f;

    /// The runner's body, allowed to turn while the turn runs.
    engine::Ref<engine::Rigidbody> playerRigibody;
    /// The corner volume that caused the last turn.
    engine::Ref<engine::Object> lastTarget;

    void OnTriggerEnter(engine::Collider& other) override;

    void OnRotate(bool rotateLeft);
};

}  // namespace game
