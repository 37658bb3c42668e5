#pragma once

namespace engine {
class Reflection;
}

namespace game {

/// Registers the components and records of the run (level, runner, bonus steps, power-ups, camera
/// rig, props) with their fields, so that level templates and scenes can set them.
void RegisterRunTypes(engine::Reflection& types);

}  // namespace game
