#pragma once

namespace engine {
class Reflection;
}

namespace app {

/// The components of the demo scene that proves the engine's loop headless.
void RegisterDemoTypes(engine::Reflection& types);

}  // namespace app
