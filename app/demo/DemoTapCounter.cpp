/*
 * Adds one to a saved tap count and logs the new total; Reflect exposes the handler by name, which
 * is how buttons can be bound to it.
 */
#include "app/demo/DemoTapCounter.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"

namespace app {

void DemoTapCounter::OnCounterTapped() {
    int taps = engine::Prefs::GetInt("demoTaps") + 1;
    engine::Prefs::SetInt("demoTaps", taps);
    engine::Log::Info("demo: {} tapped ({})", Owner().Name(), taps);
}

void DemoTapCounter::Reflect(engine::TypeBuilder<DemoTapCounter>& type) {
    type.Handler("OnCounterTapped", &DemoTapCounter::OnCounterTapped);
}

}  // namespace app
