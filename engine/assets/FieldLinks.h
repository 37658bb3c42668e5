#pragma once

#include <span>

namespace engine {

class Object;
class Component;

/// The objects and components of one copy of an object tree, in the tree's depth-first order, so that
/// file-local references resolve to that copy. Empty when a record is read on its own.
struct FieldLinks {
    std::span<Object* const> objects;
    std::span<Component* const> components;
};

}  // namespace engine
