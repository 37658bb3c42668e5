#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Graphic;
class RectTransform;
class Transform;
class World;

/// Routes the frame's pointer events to the UI, in phase 2 of every frame.
///
/// A press goes to the topmost graphic under the pointer: the one drawn last (see Canvas) among the
/// active and enabled graphics that are raycast targets, whose screen rectangle holds the point and
/// that no enabled RaycastFilter on its object or above it refuses. From that graphic it bubbles up
/// to the nearest active and enabled PointerHandler. A topmost graphic without a handler still
/// takes the press, so nothing beneath it hears it.
class EventSystem {
public:
    /// Pointer id of scripted taps, apart from real pointers.
    static constexpr int tapPointerId = -1;

    explicit EventSystem(World& world) : world(world) {}

    /// Phase 2: handles the frame's pointer events in order.
    void Process(const Input& input);

    /// The topmost graphic that takes a press at `screenPoint`, or null.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    /// Whether a tap at the centre of `target` would reach it or one of its children (nothing drawn
    /// above covers it there). False for an object without a rect.
    bool Uncovered(const Transform& target) const;

    /// Queues a press and a release at `screenPoint` for the next frame's phase 2.
    void Tap(glm::vec2 screenPoint);
    /// Queues a tap at the centre of `target`, routed as a real tap: whatever is topmost there
    /// receives it. Returns that graphic as things stand now (null: nothing takes it).
    const Graphic* Tap(const RectTransform& target);
    /// Queues a tap at the centre of the active UI object at `path` (names from a root separated by
    /// "/", e.g. "Canvas/WinPopup/Next"), for scenario files. It is routed as a real tap: whatever is
    /// topmost at that point receives it. False, with an error logged, when there is no such object.
    bool Tap(std::string_view path);

private:
    bool Hits(const Graphic& graphic, glm::vec2 screenPoint) const;
    Component* HandlerAt(glm::vec2 screenPoint) const;
    void PointerDown(const PointerEvent& event);
    void PointerUp(const PointerEvent& event);

    World& world;
    /// The handler that took each pointer's press, by pointer id.
    std::map<int, Ref<Component>> presses;
};

}  // namespace engine
