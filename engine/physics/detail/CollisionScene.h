#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/physics/detail/ColliderEntry.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/TouchingPair.h"

namespace engine::detail {

/// The Bullet side of the physics world: a bare collision world that only detects. Static colliders
/// sit in the static filter group, which never pairs with itself; bounding boxes are updated one by
/// one when a collider moves, never all at once.
class CollisionScene {
public:
    CollisionScene();
    CollisionScene(const CollisionScene&) = delete;
    CollisionScene& operator=(const CollisionScene&) = delete;

    /// Adds the entry's object with the group its kind gives it (placed already).
    void Insert(ColliderEntry& entry);
    void Erase(ColliderEntry& entry);
    /// Updates the bounding box after the entry's object was placed again.
    void Move(ColliderEntry& entry);
    /// Runs the broadphase and the narrowphase, and appends every pair whose boxes touch.
    void Detect(std::vector<TouchingPair>& out);

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    PairFilter filter;
    btCollisionWorld world;
};

}  // namespace engine::detail
