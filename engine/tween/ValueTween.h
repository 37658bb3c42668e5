#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

/// A tween of one value of its target between two values fixed when it is made: positions, scales,
/// Euler angles, alphas, plain floats (linear interpolation) and rotations (slerp, shortest way).
/// The setter writes the value into the target; it runs only while the target lives.
template <class T>
class ValueTween final : public Tween {
public:
    using Setter = std::function<void(Tracked& target, const T& value)>;

    ValueTween(Tracked& target, float duration, T from, T to, Setter set)
        : Tween(target, duration), from(from), to(to), set(std::move(set)) {}

private:
    void Apply(Tracked& on, float eased, float) override {
        // The ends are set as given, without interpolation rounding.
        if (eased == 0.0f)
            set(on, from);
        else if (eased == 1.0f)
            set(on, to);
        else
            set(on, Interpolate(eased));
    }

    T Interpolate(float eased) const {
        if constexpr (std::is_same_v<T, glm::quat>)
            return glm::slerp(from, to, eased);
        else
            return from + (to - from) * eased;
    }

    T from;
    T to;
    Setter set;
};

/// A value tween of `target` whose setter takes the target's own type.
template <class T, class Target, class Set>
std::unique_ptr<Tween> MakeValueTween(Target& target, float duration, T from, T to, Set set) {
    return std::make_unique<ValueTween<T>>(target, duration, from, to, [set](Tracked& on, const T& value) {
        set(static_cast<Target&>(on), value);
    });
}

}  // namespace engine
