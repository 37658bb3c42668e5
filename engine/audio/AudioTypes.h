#pragma once

namespace engine {

class Reflection;

/// AudioSource and VideoPlayer with the fields scene and template files set.
void RegisterAudioTypes(Reflection& types);

}  // namespace engine
