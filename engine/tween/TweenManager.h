#pragma once

namespace engine {

class World;

/// Every running tween of one world, keyed by its target.
class TweenManager {
public:
    explicit TweenManager(World& world) : world(world) {}
    /// Phase 7 of the frame: advances scaled tweens by `scaled` seconds and unscaled ones by `unscaled`.
    void Advance(double scaled, double unscaled) {
        (void)scaled;
        (void)unscaled;
    }

private:
    [[maybe_unused]] World& world;
};

}  // namespace engine
