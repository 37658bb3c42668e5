/*
 * Holds decoded samples together with the rate and channel count that turn them into a duration.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A sound asset: interleaved 16-bit samples.
class AudioClip : public Tracked {
public:
    std::string path;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    // In seconds: 88200 samples in 2 channels at 44100 Hz give 1.0.
    double Length() const {
        return channels > 0 && sampleRate > 0 ? double(samples.size()) / channels / sampleRate : 0.0;
    }
};

}  // namespace engine
