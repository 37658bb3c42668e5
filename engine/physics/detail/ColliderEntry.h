#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TransformWatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

/// The physics world's record of one collider: what the last step saw of it, and its Bullet object.
/// Lives from the collider's first activation to its removal. It watches the collider's transform
/// and puts itself on the world's list of changed entries when the transform moves.
struct ColliderEntry final : TransformWatcher {
    /// Every box is grown by this on each side, so that boxes closer than the contact offset
    /// already overlap in Bullet; reported separations take it back out.
    static constexpr float skin = PhysicsWorld::contactOffset / 2;

    /// Joins `changed` at once, to be synced by the next step.
    ColliderEntry(std::uint64_t id, Collider& collider, std::vector<ColliderEntry*>& changed);
    ~ColliderEntry();
    ColliderEntry(const ColliderEntry&) = delete;
    ColliderEntry& operator=(const ColliderEntry&) = delete;

    /// Puts the entry on the list of changed entries (once); with `newBody` its next sync looks for
    /// its body again.
    void MarkChanged(bool newBody = false);
    void TransformChanged(bool reparented) override { MarkChanged(reparented); }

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
    /// On the list of changed entries.
    bool queued = false;
    bool lookForBody = true;
    bool inScene = false;
    bool isTrigger = false;
    bool isDynamic = false;

    std::uint64_t transformVersion = 0;
    glm::vec3 center{0};
    glm::vec3 size{0};
    glm::vec3 halfExtents{-1};
    std::unique_ptr<btBoxShape> shape;
    btCollisionObject object;

private:
    std::vector<ColliderEntry*>& changed;
};

}  // namespace engine::detail
