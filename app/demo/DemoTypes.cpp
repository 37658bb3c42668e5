/*
 * Registers the demo's component types with the reflection registry, each under a string equal to
 * its class name.
 */
#include "app/demo/DemoTypes.h"

#include "app/demo/DemoPulse.h"
#include "app/demo/DemoRunner.h"
#include "app/demo/DemoTapCounter.h"
#include "engine/assets/Reflection.h"

namespace app {

void RegisterDemoTypes(engine::Reflection& types) {
    types.Register<DemoRunner>("DemoRunner");
    types.Register<DemoTapCounter>("DemoTapCounter");
    types.Register<DemoPulse>("DemoPulse");
}

}  // namespace app
