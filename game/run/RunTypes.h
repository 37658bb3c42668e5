#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the components and records of the run (level, runner, bonus steps, power-ups, camera
/// rig, props) with their fields, so that level templates and scenes can set them.
void RegisterRunTypes(engine::TypeRegistry& types);

}  // namespace game
