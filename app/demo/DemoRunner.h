#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace app {

/// The demo scene's mover: slides its body along +x every physics step, rises while the pointer is
/// held, and collects the pickups it runs through, counting them in the saved values under
/// "demoPickups".
class DemoRunner : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DemoRunner>& type);

    float speed = 4;
    float climbSpeed = 2;
    /// Seconds after the start at which it announces itself in the log (a delayed call).
    float announceAfter = 0.5f;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace app
