#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace game {

/// Bobs its object up and down along local y, from where it starts to moveSpaceY higher.
class UpDownCube : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UpDownCube>& type);

    /// Seconds of one sweep.
    float timeMoving = 5;
    float moveSpaceY = 5;
    /// The far end of the sweep.
    float targetPositionY = 0;

    void Start() override;
};

}  // namespace game
