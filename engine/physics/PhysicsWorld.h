#pragma once

#include <memory>

namespace engine {

class Collider;
class Rigidbody;
class World;

/// Collision detection of one world's colliders, run once per physics step (World calls Step right
/// after every FixedUpdate). A step, in order:
///  1. Picks up what changed since the last step: colliders that joined, left, moved or changed
///     fields, bodies that appeared, went or changed kind.
///  2. Finds every touching pair. A pair with a trigger on either side is a trigger pair and needs a
///     body on at least one side; a pair of solid colliders is a contact pair and needs a dynamic
///     body on at least one side. Colliders of one body never pair.
///  3. Pushes each dynamic body out of the solid colliders it overlaps, along the contact normal by
///     the penetration depth, leaving its frozen position axes alone.
///  4. Delivers the reports, found by comparing this step's pairs with the last step's: first every
///     exit, then every enter, then every stay; within each, pairs in the order their colliders
///     joined, and within a pair the earlier collider's side first. One side's report goes to the
///     components of its collider's object and, when the collider's body sits on an ancestor, then
///     to the components of the body's object. Inactive objects, disabled components and components
///     that have not started hear nothing.
///
/// Handlers may create, destroy, enable, disable and change colliders and bodies; changes take
/// effect at the next step, and a report whose colliders are gone is skipped. No game code runs
/// inside the collision library.
class PhysicsWorld {
public:
    /// Colliders closer than this count as touching, so that a body that depenetration left exactly
    /// on a surface keeps its contact instead of leaving and entering on alternate steps.
    static constexpr float contactOffset = 0.01f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step();

    /// What the steps so far had to do, for tests and benchmarks.
    struct Counts {
        /// Colliders looked at again because they, their transform or their body changed.
        std::uint64_t synced = 0;
        /// Searches of a collider's object and ancestors for its body.
        std::uint64_t bodyLookups = 0;
    };
    const Counts& GetCounts() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct State;

    void Add(Collider& collider);
    /// Ends the collider's pairs with exit reports, delivered before it returns.
    void Remove(Collider& collider);
    /// A body started or stopped taking part: the colliders on its object and below it look for
    /// their body again at the next step.
    void BodyEnabled(Rigidbody& body);
    void BodyDisabled(Rigidbody& body);
    /// The collider was enabled or disabled, or its object activated or deactivated.
    void ColliderChanged(Collider& collider);

    std::unique_ptr<State> state;
};

}  // namespace engine
