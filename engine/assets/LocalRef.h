#pragma once

namespace engine {

/// Where a file-local id points inside an object tree: an object or a component, by its position in
/// the tree's depth-first order.
struct LocalRef {
    enum class Kind { Object, Component };
    Kind kind = Kind::Object;
    int index = 0;
};

}  // namespace engine
