#pragma once

namespace engine {

class World;
class Input;

/// Routes the frame's pointer events to the topmost raycast target of the UI.
class EventSystem {
public:
    explicit EventSystem(World& world) : world(world) {}
    void Process(const Input& input) { (void)input; }

private:
    [[maybe_unused]] World& world;
};

}  // namespace engine
