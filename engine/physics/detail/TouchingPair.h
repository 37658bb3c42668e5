#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

/// Two colliders found touching by one step, `a` the one that joined first. Pairs are told apart
/// by both ids and the kind, so a pair that turns from trigger to contact ends and starts again.
struct TouchingPair {
    enum class Kind { Trigger, Contact };

    static bool KeyLess(const TouchingPair& x, const TouchingPair& y) {
        return std::tie(x.a, x.b, x.kind) < std::tie(y.a, y.b, y.kind);
    }
    bool Involves(std::uint64_t id) const { return a == id || b == id; }

    std::uint64_t a = 0;
    std::uint64_t b = 0;
    Kind kind = Kind::Trigger;
    Ref<Collider> colliderA;
    Ref<Collider> colliderB;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    bool dynamicA = false;
    bool dynamicB = false;
    /// The same points as each side sees them (ContactPoint: on the other side, normal toward it).
    std::vector<ContactPoint> contactsOfA;
    std::vector<ContactPoint> contactsOfB;
};

}  // namespace engine::detail
