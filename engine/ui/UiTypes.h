#pragma once

namespace engine {

class Reflection;

/// Canvas, MeshGraphic, Image, Text, Button and LayoutGroup with the fields scene and template files set.
void RegisterUiTypes(Reflection& types);

}  // namespace engine
