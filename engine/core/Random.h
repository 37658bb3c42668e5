#pragma once

#include <cstdint>

namespace engine {

/// The source of every random draw of the game, process-wide like the log. Seeded from the clock
/// at start-up unless Seed is called (`sim --seed`, tests), after which the same calls give the
/// same values on every machine: the generator (xoshiro256**) and the range mapping are our own,
/// not the standard library's distributions, whose results differ between implementations.
/// Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// A uniform integer from `minInclusive` up to, not including, `maxExclusive`; `minInclusive`
    /// when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A uniform float from `min` to `max`, both included.
    static float Range(float min, float max);
    /// A uniform float from 0 to 1, both included.
    static float Value();

private:
    static std::uint64_t Next();
};

}  // namespace engine
