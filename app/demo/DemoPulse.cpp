/*
 * Runs an endless scale tween and a beat-logging routine side by side, both set going in Start.
 */
#include "app/demo/DemoPulse.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace app {

void DemoPulse::Start() {
    GetWorld()
        .Tweens()
        .Scale(GetTransform(), glm::vec3(scaleTo), period)
        .SetLoops(-1, engine::LoopType::Yoyo);
    StartRoutine(Beat());
}

engine::Routine DemoPulse::Beat() {
    for (int beat = 1;; ++beat) {
        // Waiting comes first, so with beatSeconds at 1 "beat 1" is logged about a second after
        // the start; the field is read again on each pass.
        co_await engine::WaitForSeconds{beatSeconds};
        engine::Log::Info("demo: {} beat {}", Owner().Name(), beat);
    }
}

void DemoPulse::Reflect(engine::TypeBuilder<DemoPulse>& type) {
    type.Field("scaleTo", &DemoPulse::scaleTo)
        .Field("period", &DemoPulse::period)
        .Field("beatSeconds", &DemoPulse::beatSeconds);
}

}  // namespace app
