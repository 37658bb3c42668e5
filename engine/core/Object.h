#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;
class World;

/// An object of a scene: a name, a tag, an active flag, a transform (its first component) and
/// components. Objects are created and destroyed only through World.
class Object : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activating delivers Awake/OnEnable to the subtree that becomes active; deactivating delivers
    /// OnDisable and stops the subtree's routines.
    void SetActive(bool value);
    /// Sets the active flags of several objects, none below another, as one change: every flag in
    /// their hierarchies flips before any handler runs, so that each handler finds the others in
    /// their new state (the roots of a scene wake together).
    static void SetActiveTogether(std::span<const std::pair<Object*, bool>> changes);

    Transform& GetTransform() const { return *transform; }
    World& GetWorld() const { return *world; }
    bool DestroyPending() const { return destroyPending; }
    bool SurvivesSceneLoad() const { return survivesSceneLoad; }

    /// A new component; Awake/OnEnable run before it returns if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = Component::Make<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// A new component whose fields `init` sets before its Awake and OnEnable run (at once if the
    /// object is active, else when it first becomes active). The component is on the object while
    /// `init` runs, so it may reach its owner, but it has heard of nothing yet.
    template <class T, std::invocable<T&> Init>
    T& AddComponent(Init&& init) {
        T& ref = static_cast<T&>(Hold(Component::Make<T>()));
        init(ref);
        WakeIfActive(ref);
        return ref;
    }
    /// Attaches a component made elsewhere (a registry factory); Awake/OnEnable follow if active.
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (!c->destroyPending)
                if (T* t = c->kind->template As<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->destroyPending)
                if (T* t = c->kind->template As<T>(*c)) out.push_back(t);
        return out;
    }
    /// Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const Object& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const Object& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    Object(World& world, std::string name, std::unique_ptr<Transform> transform);

    /// Takes the component into the object and the world's lists, without any handler.
    Component& Hold(std::unique_ptr<Component> component);
    /// Awake (the first time) and OnEnable, if the object is active.
    void WakeIfActive(Component& component);
    template <class Visit>
    bool VisitTree(bool includeInactive, Visit&& visit) const;
    void RefreshActiveInHierarchy(bool parentActive);
    void FlipActiveInHierarchy(bool parentActive, std::vector<Ref<Object>>& changed);
    static void DeliverActivity(const std::vector<Ref<Object>>& changed);
    void Activate();
    void Deactivate();

    World* world;
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyPending = false;
    bool survivesSceneLoad = false;
    // Some of its components wait for removal at the end of the frame.
    bool hasPendingComponents = false;
    // Its index in the world's object list.
    std::size_t slot = 0;
    Transform* transform;
    std::vector<std::unique_ptr<Component>> components;
};

/// Shows or hides the object a scene field names, if it names one: an unset reference, or one whose
/// object is gone, is left alone.
inline void SetActive(const Ref<Object>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace engine

#include "engine/core/Object.inl"
