#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody;

/// A shape that takes part in collision detection: solid, or a trigger volume that reports
/// overlaps but is never touched by depenetration. It belongs to the nearest enabled Rigidbody on
/// its object or an ancestor; with none it is static.
///
/// A collider takes part while it is enabled on an active object and neither is destroyed. It
/// joins the physics world when its object is first active; moving, scaling or reparenting its
/// transform (or an ancestor) and changing its box or kind take effect at the next physics step.
///
/// When a collider stops taking part, its pairs end at the next physics step, with exit reports.
/// When it is removed before that step (destroyed and then removed at the end of the frame, or
/// destroyed at once), its pairs end during the removal, with exit reports delivered right there.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    /// May change at any time; a pair that changes kind ends with an exit and starts again.
    void SetTrigger(bool value);

    /// The body this collider belongs to now, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;

    /// The box in local units, before the transform's scale: centre and full size.
    virtual glm::vec3 BoxCenter() const = 0;
    virtual glm::vec3 BoxSize() const = 0;
    /// The smallest world-space box, aligned with the world axes, that holds the collider's box as
    /// its transform places it now.
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    /// Tells the physics world that the box or the kind changed.
    void Changed();

private:
    friend class PhysicsWorld;
    bool isTrigger = false;
    // The physics world's key for this collider, set when it joins.
    std::uint64_t physicsId = 0;
};

}  // namespace engine
