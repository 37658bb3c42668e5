#pragma once

#include <utility>

namespace engine {

class Component;

/// Records the component whose handler a frame pass runs, for the length of the call, so that
/// DestroyImmediate can tell an object whose handler is on the stack.
class DispatchScope {
public:
    DispatchScope(const Component*& slot, const Component& running)
        : slot(slot), outer(std::exchange(slot, &running)) {}
    ~DispatchScope() { slot = outer; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    const Component*& slot;
    const Component* outer;
};

}  // namespace engine
