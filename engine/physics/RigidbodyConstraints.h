#pragma once

namespace engine {

/// Bits of Rigidbody::constraints. The field is a plain int so that scripts can write
/// `constraints ^= 4` or `constraints |= RigidbodyConstraints::FreezeRotationY`.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr int operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<int>(a) | static_cast<int>(b);
}
constexpr int operator|(int bits, RigidbodyConstraints c) {
    return bits | static_cast<int>(c);
}
constexpr int operator&(int bits, RigidbodyConstraints c) {
    return bits & static_cast<int>(c);
}
constexpr int operator^(int bits, RigidbodyConstraints c) {
    return bits ^ static_cast<int>(c);
}
constexpr int operator~(RigidbodyConstraints c) {
    return ~static_cast<int>(c);
}
constexpr int& operator|=(int& bits, RigidbodyConstraints c) {
    return bits |= static_cast<int>(c);
}
constexpr int& operator&=(int& bits, RigidbodyConstraints c) {
    return bits &= static_cast<int>(c);
}
constexpr int& operator^=(int& bits, RigidbodyConstraints c) {
    return bits ^= static_cast<int>(c);
}

/// True when every bit of `c` is set in `bits`.
constexpr bool HasConstraint(int bits, RigidbodyConstraints c) {
    return (bits & static_cast<int>(c)) == static_cast<int>(c);
}

}  // namespace engine
