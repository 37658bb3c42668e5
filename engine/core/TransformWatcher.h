#pragma once

namespace engine {

/// Hears that a transform's world placement may have changed: it or an ancestor was moved, turned,
/// scaled or given a new parent. Called inside the setter, before it returns; a watcher only takes
/// note and must not change transforms.
class TransformWatcher {
public:
    /// `reparented`: the transform or an ancestor has a new parent.
    virtual void TransformChanged(bool reparented) = 0;

protected:
    ~TransformWatcher() = default;
};

}  // namespace engine
