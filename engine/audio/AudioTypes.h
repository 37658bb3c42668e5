#pragma once

namespace engine {

class TypeRegistry;

/// AudioSource and VideoPlayer with the fields scene and template files set.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
