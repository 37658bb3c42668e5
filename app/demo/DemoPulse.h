#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace app {

/// The demo scene's beacon: breathes in scale with an endless back-and-forth tween and logs a beat
/// every `beatSeconds` from a routine.
class DemoPulse : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DemoPulse>& type);

    float scaleTo = 1.5f;
    float period = 0.5f;
    float beatSeconds = 1;

    void Start() override;

private:
    engine::Routine Beat();
};

}  // namespace app
