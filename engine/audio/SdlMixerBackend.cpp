/*
 * Plays voices on SDL2_mixer channels. Open brings up SDL audio and the mixer; Play then wraps a
 * clip's samples as a WAV image, has the mixer convert it, caches the chunk per clip and starts it
 * on a free channel. The `channels` table keeps the voice and volume each mixer channel last got,
 * and calls by voice id find their channel through it.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Both the mixer's channel count and the size of `channels`; they have to agree, because mixer
// channel numbers index that table.
constexpr int kChannels = 32;

// A RIFF/WAVE image of the clip in memory, which SDL2_mixer converts to the device's format.
std::vector<std::uint8_t> WaveBytes(const AudioClip& clip) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        // Low byte first, as RIFF requires, whatever the host's byte order.
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(t[i]));
    };
    auto dataBytes = std::uint32_t(clip.samples.size() * 2);
    out.reserve(44 + dataBytes);
    auto channels = std::uint16_t(clip.channels);
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, so it is the 44-byte header less 8,
    // plus the data: 88200 bytes of samples give 88236.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // A 16-byte format block of type 1, plain PCM. The byte rate below is 176400 for 44100 Hz
    // stereo.
    u32(16);
    u16(1);
    u16(channels);
    u32(std::uint32_t(clip.sampleRate));
    u32(std::uint32_t(clip.sampleRate) * channels * 2);
    u16(std::uint16_t(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : clip.samples) u16(std::uint16_t(s));
    return out;
}

// While SDL probes the audio drivers, ALSA's library writes its own lines to stderr about every
// device it cannot open; on a machine without a sound card that is a screenful saying what the one
// line of `whyNot` says. Standard error points to /dev/null for the probe only.
class QuietStderr {
public:
    QuietStderr() : saved(dup(STDERR_FILENO)) {
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy, standard error could not be put back, so it is then left alone.
        if (saved < 0 || null < 0) {
            if (null >= 0) close(null);
            return;
        }
        dup2(null, STDERR_FILENO);
        close(null);
        quieted = true;
    }
    ~QuietStderr() {
        if (quieted) dup2(saved, STDERR_FILENO);
        if (saved >= 0) close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved;
    bool quieted = false;
};

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& whyNot) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = fmt::format("no audio device ({})", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        whyNot = fmt::format("no audio device ({})", Mix_GetError());
        // No object exists yet whose destructor would undo the initialisation above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> self(new SdlMixerBackend());
    Mix_AllocateChannels(kChannels);
    self->channels.resize(kChannels);
    return self;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Teardown runs against the order of setup: channels fall silent, their chunks go, then the
    // mixer closes and SDL audio last.
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The key is a raw address, which a new clip may reuse once the old one is gone. An expired
// weak_ptr shows that the cached chunk belongs to the dead clip, so it is replaced.
Mix_Chunk* SdlMixerBackend::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks.find(clip.get());
    if (it != chunks.end() && !it->second.clip.expired()) return it->second.chunk;
    if (it != chunks.end()) {
        Mix_FreeChunk(it->second.chunk);
        chunks.erase(it);
    }
    std::vector<std::uint8_t> wave = WaveBytes(*clip);
    // The last argument has the mixer close the RWops. The chunk holds its own converted samples,
    // so `wave` may go when this function returns.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1);
    if (!chunk) {
        Log::Error("audio: cannot prepare the clip {} ({})", clip->path, Mix_GetError());
        return nullptr;
    }
    chunks[clip.get()] = {clip, chunk};
    return chunk;
}

// A finished channel keeps its old voice id in the table, so Mix_Playing has to confirm the match.
// A paused channel still counts as playing.
int SdlMixerBackend::ChannelOf(VoiceId id) const {
    for (int c = 0; c < int(channels.size()); ++c)
        if (channels[std::size_t(c)].voice == id && Mix_Playing(c)) return c;
    return -1;
}

void SdlMixerBackend::ApplyVolume(int channel) {
    // A voice at 0.5 under a listener volume of 0.5 gives 0.25, which is 32 of the mixer's 128.
    // The clamp also matters below zero, where Mix_Volume would only query the volume.
    float v = channels[std::size_t(channel)].volume * listenerVolume;
    Mix_Volume(channel, int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::Play(const Voice& voice) {
    if (!voice.clip || voice.clip->samples.empty()) return;
    SweepChunks();
    Mix_Chunk* chunk = ChunkOf(voice.clip);
    if (!chunk) return;
    // The first -1 takes any free channel; as a loop count, -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the sound is skipped, as on a phone's mixer
    channels[std::size_t(channel)] = {voice.id, voice.volume};
    // A mixer channel keeps the volume of its previous voice until it is set anew.
    ApplyVolume(channel);
}

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlMixerBackend::Stop(VoiceId id) {
    if (int c = ChannelOf(id); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerBackend::SetVoiceVolume(VoiceId id, float volume) {
    if (int c = ChannelOf(id); c >= 0) {
        channels[std::size_t(c)].volume = volume;
        ApplyVolume(c);
    }
}

void SdlMixerBackend::SetListenerVolume(float volume) {
    listenerVolume = volume;
    for (int c = 0; c < int(channels.size()); ++c) ApplyVolume(c);
}

void SdlMixerBackend::SweepChunks() {
    for (auto it = chunks.begin(); it != chunks.end();) {
        // A chunk goes only when its clip is dead and no channel sounds it: a live clip may play
        // again without a new conversion. Mix_GetChunk can still name a finished channel's last
        // chunk, hence the Mix_Playing test.
        bool inUse = false;
        for (int c = 0; c < int(channels.size()) && !inUse; ++c)
            inUse = Mix_Playing(c) && Mix_GetChunk(c) == it->second.chunk;
        if (it->second.clip.expired() && !inUse) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
