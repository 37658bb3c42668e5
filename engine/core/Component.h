#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;
class World;
class Collider;
class ComponentKind;
struct Collision;

/// A behaviour attached to an object. The engine calls its moments in the order written down in
/// engine/core/World.h; an inactive object or a disabled component receives nothing but OnDisable.
///
/// Moments:
/// - Awake: once, when the object is first active (at once inside creation from a template).
/// - OnEnable: after Awake and every time the component becomes active and enabled again.
/// - Start: once, before the component's first frame.
/// - Update / LateUpdate: every frame, and after all per-frame work.
/// - FixedUpdate: every physics step.
/// - OnTrigger* / OnCollision*: after the physics step that found them.
/// - OnDisable: when it stops being active and enabled.
/// - OnDestroy: when it is removed, if Awake ran.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& Owner() const { return *owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    /// Calls fn after `seconds` of scaled time, under a name that CancelInvoke can name.
    /// Stops when this component is destroyed.
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    /// Runs a routine owned by this component; it stops when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool Started() const { return started; }
    bool DestroyPending() const { return destroyPending; }

    /// The per-frame moments a type overrides; the world visits only those (see HooksOf).
    enum Hook : std::uint8_t { UpdateHook = 1, LateUpdateHook = 2, FixedUpdateHook = 4 };
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Plain = void (Component::*)();
        std::uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) mask |= UpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) mask |= LateUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) mask |= FixedUpdateHook;
        return mask;
    }
    /// Makes a component of type T that knows which moments it overrides.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->hooks = HooksOf<T>();
        return component;
    }

private:
    friend class Object;
    friend class World;

    /// Delivers OnEnable if the component is enabled on an active object and not live yet.
    void GoLive();
    /// Delivers OnDisable if it is live.
    void GoDormant();

    Object* owner = nullptr;
    std::uint8_t hooks = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    // True between the OnEnable and OnDisable the engine delivered.
    bool live = false;
    bool destroyPending = false;
    // Where the world keeps it: its kind, its place among the kind's members and on the per-frame
    // lists, and its rank in creation order (lookups report in the order of objects, then of ranks).
    ComponentKind* kind = nullptr;
    std::uint32_t kindSlot = 0;
    std::array<std::uint32_t, 3> handlerSlots{};
    std::uint64_t serial = 0;
};

}  // namespace engine
