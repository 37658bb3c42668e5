#include "app/RegisterTypes.h"

#include "app/demo/DemoTypes.h"

namespace app {

void RegisterTypes(engine::TypeRegistry& types) { RegisterDemoTypes(types); }

}  // namespace app
