/*
 * Turns the enabled, active and destroy flags into paired OnEnable and OnDisable calls, and hands
 * timers and routines to the world's scheduler. SetEnabled and Object both go through GoLive and
 * GoDormant, where the live flag drops repeated calls. The owner must be set first, since the
 * object and the world are reached through it.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

World& Component::GetWorld() const {
    return owner->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner->ActiveInHierarchy() && !destroyPending;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (value) {
        // Before Awake only the flag changes; Object calls GoLive itself right after Awake.
        if (awoken) GoLive();
    } else {
        GoDormant();
    }
}

void Component::GoLive() {
    if (!enabled || live || destroyPending || !owner->ActiveInHierarchy()) return;
    // Set before OnEnable, so that a handler disabling its own component passes GoDormant's check
    // and gets its OnDisable.
    live = true;
    if (!started) GetWorld().QueueStart(*this);
    OnEnable();
}

void Component::GoDormant() {
    if (!live) return;
    live = false;
    OnDisable();
}

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    World& world = GetWorld();
    // The scheduler gets a due time, not a delay: 1.5 seconds asked for at time 12 goes in as
    // 13.5.
    world.Scheduler().Invoke(*this, std::move(name), world.GetTime().time + seconds, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    GetWorld().Scheduler().CancelInvoke(*this, name);
}

void Component::CancelInvoke() {
    GetWorld().Scheduler().CancelInvoke(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return GetWorld().Scheduler().IsInvoking(*this, name);
}

bool Component::IsInvoking() const {
    return GetWorld().Scheduler().IsInvoking(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    World& world = GetWorld();
    if (!owner->ActiveInHierarchy()) {
        Log::Error("Routine of '{}' not started: the object is inactive", owner->Name());
        return 0;
    }
    return world.Scheduler().StartRoutine(*this, *owner, std::move(routine), world.GetTime());
}

void Component::StopRoutine(RoutineId id) {
    GetWorld().Scheduler().StopRoutine(id);
}

void Component::StopAllRoutines() {
    GetWorld().Scheduler().StopRoutines(*this);
}

}  // namespace engine
