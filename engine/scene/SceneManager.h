#pragma once

namespace engine {

class World;

/// The build list and scene loading; a requested load takes effect at the start of the next frame.
class SceneManager {
public:
    explicit SceneManager(World& world) : world(world) {}
    /// Phase 1 of the frame.
    void ApplyPending() {}

private:
    [[maybe_unused]] World& world;
};

}  // namespace engine
