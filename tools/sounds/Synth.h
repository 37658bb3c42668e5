#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sounds {

/// A mono sound being synthesised, in floats at a fixed sample rate; notes and noises are mixed in.
class Track {
public:
    explicit Track(double seconds, int sampleRate = 44100)
        : rate(sampleRate), samples(std::size_t(seconds * sampleRate), 0.0f) {}

    enum class Wave { Sine, Triangle, Square, Soft };

    /// A tone from `start` for `length` seconds whose pitch glides from `from` to `to` Hz, with a
    /// short attack and an exponential decay (`decay`: seconds to fall to about a third).
    void Tone(double start, double length, double from, double to, float volume, Wave wave, double decay);
    /// Filtered noise with the same envelope (`brightness` 0..1: dull thud to hiss).
    void Noise(double start, double length, float volume, double brightness, double decay, unsigned seed = 1);
    /// Scales the whole track so that its peak is `peak`.
    void Normalise(float peak);
    /// Writes 16-bit mono PCM; false when it cannot.
    bool SaveWav(const std::string& file) const;

    int Rate() const { return rate; }

private:
    void Add(double start, double length, double decay, const std::function<float(double)>& source,
             float volume);

    int rate;
    std::vector<float> samples;
};

/// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi);

}  // namespace sounds
