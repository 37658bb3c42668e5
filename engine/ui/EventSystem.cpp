/*
 * Routes pointer events to UI components by finding the topmost graphic under a point and then the
 * nearest handler on its object or above. Process passes events in order to PointerDown and
 * PointerUp, which share `presses`, a record of the handler each pointer went down on. A click
 * follows only when the release resolves to that same handler. Tap merely queues a press and a
 * release on the world's input; they take effect once Process is given them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The nearest active and enabled pointer handler on `object` or above it.
Component* HandlerFor(const Object& object) {
    // A disabled handler is passed over and the climb goes on, so a press can reach an enabled one
    // further up.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
    return nullptr;
}

}  // namespace

bool EventSystem::Hits(const Graphic& graphic, glm::vec2 screenPoint) const {
    if (!graphic.RaycastTarget()) return false;
    auto* rect = dynamic_cast<const RectTransform*>(&graphic.GetTransform());
    if (!rect || !rect->ScreenRect().Contains(screenPoint)) return false;
    // Filters on the graphic's own object and on every ancestor have a say, and a single refusal
    // rules the point out.
    for (const Transform* t = rect; t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (auto* filter = dynamic_cast<const RaycastFilter*>(c.get()))
                if (c->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint)) return false;
    return true;
}

bool EventSystem::Uncovered(const Transform& target) const {
    auto* rect = dynamic_cast<const RectTransform*>(&target);
    // Tests the centre only, the same point that Tap presses for a target.
    const Graphic* top = rect ? Raycast(rect->ScreenRect().Center()) : nullptr;
    return top && top->GetTransform().IsChildOf(target);
}

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) const {
    std::vector<Canvas*> canvases = Canvas::RootCanvases(world);
    // Canvases and graphics come in draw order, so going backwards makes the first hit the topmost
    // one.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Graphic*> graphics = (*canvas)->Graphics();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (Hits(**g, screenPoint)) return *g;
    }
    return nullptr;
}

Component* EventSystem::HandlerAt(glm::vec2 screenPoint) const {
    Graphic* hit = Raycast(screenPoint);
    // Only the topmost graphic counts: if it has no handler, graphics beneath it are not tried.
    return hit ? HandlerFor(hit->Owner()) : nullptr;
}

void EventSystem::Process(const Input& input) {
    for (const PointerEvent& event : input.PointerEvents()) {
        if (event.kind == PointerEvent::Kind::Down)
            PointerDown(event);
        else
            PointerUp(event);
    }
}

void EventSystem::PointerDown(const PointerEvent& event) {
    Component* handler = HandlerAt(event.position);
    if (!handler) {
        // Drops any record left from an earlier press of this pointer, which the coming release
        // would otherwise match.
        presses.erase(event.pointerId);
        return;
    }
    // Held as a Ref because the handler may be destroyed before the release; PointerUp then finds
    // it empty.
    presses[event.pointerId] = Ref<Component>(handler);
    dynamic_cast<PointerHandler&>(*handler).OnPointerDown(event);
}

void EventSystem::PointerUp(const PointerEvent& event) {
    auto it = presses.find(event.pointerId);
    if (it == presses.end()) return;
    // Copied out and erased before any hook runs, so the iterator is not used after code that
    // might change `presses`.
    Ref<Component> pressed = it->second;
    presses.erase(it);
    if (!pressed || !pressed->IsActiveAndEnabled()) return;
    dynamic_cast<PointerHandler&>(*pressed).OnPointerUp(event);
    // The release handler may have changed the UI; the click needs the same handler under the pointer.
    if (pressed && HandlerAt(event.position) == pressed.Get())
        dynamic_cast<PointerHandler&>(*pressed).OnPointerClick(event);
}

void EventSystem::Tap(glm::vec2 screenPoint) {
    world.Input().AddPointerEvent({PointerEvent::Kind::Down, screenPoint, tapPointerId});
    // Must carry the same pointer id as the press, or PointerUp would find no record of it.
    world.Input().AddPointerEvent({PointerEvent::Kind::Up, screenPoint, tapPointerId});
}

const Graphic* EventSystem::Tap(const RectTransform& target) {
    glm::vec2 centre = target.ScreenRect().Center();
    Tap(centre);
    // Looks at the UI as it is now, before the queued tap is processed. The result may be a
    // graphic that covers the target, or null.
    return Raycast(centre);
}

bool EventSystem::Tap(std::string_view path) {
    Object* object = world.Find(path);
    auto* rect = object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
    if (!rect) {
        Log::Error("Tap on '{}' ignored: no active UI object at that path", path);
        return false;
    }
    Tap(*rect);
    return true;
}

}  // namespace engine
