#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

/// The physics world's record of one collider: what the last step saw of it, and its Bullet object.
/// Lives from the collider's first activation to its removal.
struct ColliderEntry {
    /// Every box is grown by this on each side, so that boxes closer than the contact offset
    /// already overlap in Bullet; reported separations take it back out.
    static constexpr float skin = PhysicsWorld::contactOffset / 2;

    ColliderEntry(std::uint64_t id, Collider& collider);
    ColliderEntry(const ColliderEntry&) = delete;
    ColliderEntry& operator=(const ColliderEntry&) = delete;

    /// True while the box and placement built last match the collider and its transform.
    bool Placed(const Collider& c) const;
    /// Rebuilds the box (when its size changed) and its world placement.
    void Place(const Collider& c);
    /// Whether a pair with `other` could ever report anything, given both kinds as last seen.
    bool MayPair(const ColliderEntry& other) const;

    const std::uint64_t id;
    const Ref<Collider> collider;
    /// Null for a static collider.
    Ref<Rigidbody> body;
    std::uint64_t bodyGeneration = 0;
    bool inScene = false;
    bool isTrigger = false;
    bool isDynamic = false;

    std::uint64_t transformVersion = 0;
    glm::vec3 center{0};
    glm::vec3 size{0};
    glm::vec3 halfExtents{-1};
    std::unique_ptr<btBoxShape> shape;
    btCollisionObject object;
};

}  // namespace engine::detail
