/*
 * Turns the bytes of a WAVE file into an AudioClip of interleaved 16-bit samples. After the
 * 12-byte header it walks the chunks in file order, skipping those it doesn't know, and returns at
 * the first data chunk. The format chunk must come before that one, since it supplies the channel
 * count and rate used there.
 */
#include <cstring>
#include <string_view>

#include "engine/assets/AssetReaders.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of p matters.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::shared_ptr<AudioClip> ReadAudioClip(const std::string& bytes, std::string path,
                                         const std::string& source) {
    auto fail = [&](std::string_view what) {
        Log::Error("{}: {}", source, what);
        return nullptr;
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uint16_t channels = 0, bits = 0;
    std::uint32_t rate = 0;
    // `at` stays on a chunk header; the condition keeps its 8 bytes readable and `available` from
    // wrapping below zero.
    for (std::size_t at = 12; at + 8 <= size;) {
        std::uint32_t length = U32(data + at + 4);
        const unsigned char* body = data + at + 8;
        std::size_t available = size - at - 8;
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            if (length < 16 || available < 16) return fail("the format chunk is truncated");
            if (U16(body) != 1) return fail("unsupported sample format (only PCM)");
            channels = U16(body + 2);
            rate = U32(body + 4);
            bits = U16(body + 14);
            // Zero channels must stop here, as the sample count below divides by it; the rate
            // limit keeps the cast to int in range.
            if (bits != 16 || (channels != 1 && channels != 2) || rate == 0 || rate > 1000000)
                return fail("unsupported format (only 16-bit PCM, mono or stereo)");
            haveFormat = true;
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            if (!haveFormat) return fail("the data chunk comes before the format chunk");
            if (length > available) return fail("the data chunk is truncated");
            auto clip = std::make_shared<AudioClip>();
            clip->path = std::move(path);
            clip->sampleRate = static_cast<int>(rate);
            clip->channels = channels;
            // Keeps whole frames: 7 bytes of stereo give 3 samples, rounded down to 2.
            clip->samples.resize(length / 2 / channels * channels);
            for (std::size_t i = 0; i < clip->samples.size(); ++i)
                clip->samples[i] = static_cast<std::int16_t>(U16(body + 2 * i));
            return clip;
        }
        // Chunks are padded to an even length.
        std::size_t next = static_cast<std::size_t>(length) + (length & 1u);
        // A last chunk of odd length without its padding byte also ends the walk.
        if (next > available) break;
        at += 8 + next;
    }
    return fail(haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace engine
