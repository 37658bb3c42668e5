/*
 * Mixes tones and noise bursts into a buffer of mono samples and writes it as a 16-bit WAV file.
 * Tone and Noise each wrap their waveform in a function of time and pass it to Add, which shapes
 * it with an envelope and sums it into the buffer, so layers may overlap. Sums may pass full scale
 * while mixing, so Normalise belongs after the last layer and before SaveWav, which clips whatever
 * is still too loud.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sounds {

namespace {
constexpr double kTau = 6.283185307179586;
}

// Equal temperament around note 69 at 440 Hz: twelve steps double the frequency, so 81 gives 880
// Hz.
double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Calls the source once per sample in rising time, counted from the sound's own start; Tone and
// Noise keep state between calls and depend on that order. Whatever runs past the end of the
// buffer is cut off.
void Track::Add(double start, double length, double decay, const std::function<float(double)>& source,
                float volume) {
    auto first = std::size_t(std::max(0.0, start) * rate);
    auto count = std::size_t(length * rate);
    // A few milliseconds of attack and release keep every edge free of clicks.
    double attack = std::min(0.006, length * 0.2), release = std::min(0.02, length * 0.3);
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        double t = double(i) / rate;
        // For a 0.06 s tone with decay 0.018, the attack takes 0.006 s and the release 0.018 s; at
        // 0.03 s both factors are 1 and the decay leaves about 0.19.
        double envelope =
            std::min(1.0, t / attack) * std::min(1.0, (length - t) / release) * std::exp(-t / decay);
        samples[first + i] += float(source(t) * envelope) * volume;
    }
}

void Track::Tone(double start, double length, double from, double to, float volume, Wave wave, double decay) {
    double phase = 0;
    double previous = -1;
    Add(
        start, length, decay,
        [=](double t) mutable {
            // Integrate the gliding frequency so that the pitch moves smoothly.
            double dt = previous < 0 ? 0 : t - previous;
            previous = t;
            // Glides by equal ratios, so 300 to 1200 Hz passes 600 at the halfway point. Both ends
            // must be above zero.
            double f = from * std::pow(to / from, t / length);
            phase += f * dt;
            double x = phase - std::floor(phase);
            switch (wave) {
                case Wave::Sine:
                    return float(std::sin(kTau * x));
                case Wave::Triangle:
                    return float(4 * std::abs(x - 0.5) - 1);
                case Wave::Square:
                    return x < 0.5 ? 0.6f : -0.6f;
                case Wave::Soft:
                    return float(std::sin(kTau * x) * 0.75 + std::sin(2 * kTau * x) * 0.2 +
                                 std::sin(3 * kTau * x) * 0.05);
            }
            return 0.0f;
        },
        volume);
}

void Track::Noise(double start, double length, float volume, double brightness, double decay, unsigned seed) {
    // The same seed repeats the same noise; the multiplication wraps and spreads neighbouring
    // seeds apart.
    unsigned state = seed * 2654435761u + 1;
    float low = 0;
    Add(
        start, length, decay,
        [=](double) mutable {
            state = state * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and map to -1 up to just below 1.
            float white = float(state >> 8) / float(1u << 24) * 2 - 1;
            // A one-pole low-pass: each sample moves part of the way to the white noise, 0.245 at
            // brightness 0.25 and 0.92 at 1.
            low += (white - low) * float(0.02 + brightness * 0.9);
            return low;
        },
        volume);
}

void Track::Normalise(float peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::abs(s));
    // A silent track stays as it is, which avoids dividing by zero.
    if (top > 0)
        for (float& s : samples) s *= peak / top;
}

bool Track::SaveWav(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping first keeps the rounded value within 16 bits; -1 becomes -32767.
    for (float s : samples) u16(std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return static_cast<bool>(out);
}

}  // namespace sounds
