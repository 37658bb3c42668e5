#pragma once

namespace engine {

class Component;
class Object;

/// Hears at once when an object or a component is destroyed (Destroy, DestroyImmediate, a scene
/// clear), before its removal at the end of the frame. Called inside the world's Destroy; a watcher
/// only takes note and must not create or destroy anything.
class DestroyWatcher {
public:
    /// Once for the object and once for each object below it.
    virtual void ObjectDestroyed(Object& object) = 0;
    /// A component destroyed on its own (not with its object).
    virtual void ComponentDestroyed(Component& component) = 0;

protected:
    ~DestroyWatcher() = default;
};

}  // namespace engine
