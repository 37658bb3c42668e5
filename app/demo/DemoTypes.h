#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {

/// The components of the demo scene that proves the engine's loop headless.
void RegisterDemoTypes(engine::TypeRegistry& types);

}  // namespace app
