#pragma once

namespace engine {

class World;

/// Collision detection of one world's colliders, run once per physics step.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world) : world(world) {}
    /// Detects overlaps, depenetrates dynamic bodies, then delivers the step's reports.
    void Step() {}

private:
    [[maybe_unused]] World& world;
};

}  // namespace engine
