#include "app/demo/DemoTypes.h"

#include "app/demo/DemoPulse.h"
#include "app/demo/DemoRunner.h"
#include "app/demo/DemoTapCounter.h"
#include "engine/assets/Reflection.h"

namespace app {

void RegisterDemoTypes(engine::Reflection& types) {
    types.Register<DemoRunner>("DemoRunner")
        .Field("speed", &DemoRunner::speed)
        .Field("climbSpeed", &DemoRunner::climbSpeed)
        .Field("announceAfter", &DemoRunner::announceAfter);
    types.Register<DemoTapCounter>("DemoTapCounter").Handler("OnCounterTapped", &DemoTapCounter::OnCounterTapped);
    types.Register<DemoPulse>("DemoPulse")
        .Field("scaleTo", &DemoPulse::scaleTo)
        .Field("period", &DemoPulse::period)
        .Field("beatSeconds", &DemoPulse::beatSeconds);
}

}  // namespace app
