#pragma once

namespace engine {

class TypeRegistry;

/// Canvas, MeshGraphic, Image, Text, Button and LayoutGroup with the fields scene and template files set.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
