#pragma once

namespace engine {

class Reflection;

/// Camera, MeshRenderer, Animator and RenderSettings with the fields scene and template files set,
/// and the records of animator controller, character figure and
/// character motion assets.
void RegisterRenderTypes(Reflection& types);

}  // namespace engine
