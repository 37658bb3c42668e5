/*
 * Keeps one process-wide generator of four 64-bit words and turns its draws into integers and
 * floats. Each draw goes through Next, which also advances the state, so the order of calls
 * decides which value a caller gets. Seeding replaces the whole state.
 */
#include "engine/core/Random.h"

#include <array>
#include <chrono>

namespace engine {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct State {
    std::array<std::uint64_t, 4> s;
    // SplitMix advances the local seed on each call and gives distinct outputs for distinct
    // counters, so the four words can't all be zero, a state the generator would never leave.
    explicit State(std::uint64_t seed) {
        for (auto& word : s) word = SplitMix(seed);
    }
};

State& Generator() {
    static State state(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator() = State(seed);
}

std::uint64_t Random::Next() {
    auto& s = Generator().s;
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the difference can exceed int: the full int range gives 4294967295. For
    // Range(0, 10), a draw of 2^63 scales to 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high 64 bits of a 64x64 product map the draw onto the span without a modulo's bias skew.
    auto scaled = static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(scaled));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
