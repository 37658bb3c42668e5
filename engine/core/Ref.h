#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Assert.h"

namespace engine {

namespace detail {
/// Shared by an entity and every handle to it; cleared when the entity is destroyed.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

/// Base of everything a weak handle can point at (objects and components).
class Tracked {
public:
    Tracked() : life(std::make_shared<detail::LifeToken>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { life->alive = false; }

    const std::shared_ptr<detail::LifeToken>& LifeToken() const { return life; }

protected:
    /// Marks the entity as gone for every handle before its memory goes.
    void MarkDestroyed() { life->alive = false; }

private:
    std::shared_ptr<detail::LifeToken> life;
};

/// A weak handle: reads as empty once its target is destroyed, also across scene reloads.
/// Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) life = target->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    /// Assert: the handle is not empty.
    T* operator->() const {
        T* target = Get();
        ENGINE_ASSERT(target, "Ref: an empty handle dereferenced");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        life.reset();
        ptr = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<detail::LifeToken> life;
    T* ptr = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
