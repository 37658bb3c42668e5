/*
 * Moves its object once per physics step, and turns contact with an object tagged "pickup" into a
 * saved count, a log line and that object's removal.
 */
#include "app/demo/DemoRunner.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/store/Prefs.h"

namespace app {

void DemoRunner::Start() {
    Invoke("Announce", announceAfter,
           [this] { engine::Log::Info("demo: runner under way at x={:.2f}", GetTransform().Position().x); });
}

void DemoRunner::FixedUpdate() {
    float step = GetWorld().GetTime().Delta();
    // Both speeds are per second: a step of 0.02 at speed 4 moves 0.08 along x. Releasing the
    // pointer only stops the climb; nothing here lowers the object again.
    GetTransform().Translate({speed * step, GetWorld().Input().PointerHeld() ? climbSpeed * step : 0.0f, 0});
}

void DemoRunner::OnTriggerEnter(engine::Collider& other) {
    engine::Object& pickup = other.Owner();
    if (pickup.Tag() != "pickup") return;
    int count = engine::Prefs::GetInt("demoPickups") + 1;
    engine::Prefs::SetInt("demoPickups", count);
    engine::Log::Info("demo: picked up {} ({} so far)", pickup.Name(), count);
    // Comes last because the log line still reads the pickup's name.
    GetWorld().Destroy(pickup);
}

void DemoRunner::Reflect(engine::TypeBuilder<DemoRunner>& type) {
    type.Field("speed", &DemoRunner::speed)
        .Field("climbSpeed", &DemoRunner::climbSpeed)
        .Field("announceAfter", &DemoRunner::announceAfter);
}

}  // namespace app
