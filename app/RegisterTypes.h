#pragma once

namespace engine {
class Reflection;
}

namespace app {

/// Every component type the binary's scenes may name: the game's, the service layer's, the
/// channel's and the demo scene's (the engine registers its own). Installs the game's hooks into the
/// channel and the service layer first, since their scenes reach up through them.
void RegisterTypes(engine::Reflection& types);

}  // namespace app
