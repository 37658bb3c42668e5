#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

/// The concrete type of a world's components, for lookups by type without a dynamic_cast per
/// component. Each type a lookup names has a number (the same in every world); a kind decides once,
/// from the first of its components that a lookup meets, whether it is that type and where that type
/// sits inside it. It also holds its live components, in no particular order. Main thread only.
class ComponentKind {
public:
    /// The number of type U in lookups.
    template <class U>
    static std::size_t LookupId() {
        static const std::size_t id = AddLookup([](Component& c) -> void* { return dynamic_cast<U*>(&c); });
        return id;
    }
    /// `component`, which is of this kind, as a U; null when it is none.
    template <class U>
    U* As(Component& component) {
        const std::size_t id = LookupId<U>();
        if (!Decided(id)) Decide(component, id);
        if (offsets[id] == notA) return nullptr;
        if constexpr (std::is_base_of_v<Component, U>)
            return static_cast<U*>(&component);
        else
            return reinterpret_cast<U*>(reinterpret_cast<char*>(&component) + offsets[id]);
    }
    /// Whether the kind has decided on lookup `id`, and if so whether it is that type.
    bool Decided(std::size_t id) const { return id < offsets.size() && offsets[id] != undecided; }
    bool Is(std::size_t id) const { return offsets[id] != notA; }
    /// Decides lookup `id` from `instance`, a component of this kind: one type check.
    void Decide(Component& instance, std::size_t id);

    const std::vector<Component*>& Members() const { return members; }

    /// Type checks (dynamic_casts) made by every kind so far, for tests of the lookups' cost.
    static std::uint64_t TypeChecks();

private:
    friend class World;
    static std::size_t AddLookup(void* (*cast)(Component&));

    static constexpr std::ptrdiff_t notA = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t undecided = PTRDIFF_MAX;
    // By lookup id: the offset of that type inside this kind, notA or undecided.
    std::vector<std::ptrdiff_t> offsets;
    std::vector<Component*> members;
};

}  // namespace engine
