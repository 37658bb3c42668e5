#pragma once

namespace engine {

class TypeRegistry;

/// Camera, MeshRenderer, Animator and RenderSettings with the fields scene and template files set,
/// and the records of animator controller, character figure and
/// character motion assets.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
