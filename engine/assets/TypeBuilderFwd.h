#pragma once

namespace engine {

/// Declared here so that a class may name its `static void Reflect(TypeBuilder<Self>&)` without the
/// codecs; the definition is in engine/assets/Reflection.h, which the class's .cpp includes.
template <class T>
class TypeBuilder;

}  // namespace engine
