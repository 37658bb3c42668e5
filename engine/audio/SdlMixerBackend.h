#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerBackend.h"

struct Mix_Chunk;

namespace engine {

/// Plays the world's voices on the audio device through SDL2_mixer: every voice gets a mixer channel
/// of its own, so one-shots overlap; a looping voice (music) loops until stopped. A voice's channel
/// volume is its volume times the listener volume. Clips are converted to the device's format once
/// and kept while the clip asset lives. Main thread only.
class SdlMixerBackend : public AudioMixerBackend {
public:
    /// The backend, or null with `whyNot` set to one line when there is no audio device.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& whyNot);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void Play(const Voice& voice) override;
    void Stop(VoiceId id) override;
    void SetVoiceVolume(VoiceId id, float volume) override;
    void SetListenerVolume(float volume) override;
    /// Holds every voice where it is (the app went to the background), or lets them go on.
    void SetPaused(bool paused);

private:
    SdlMixerBackend() = default;
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        float volume = 1;
    };
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
    /// The channel that plays `id` now, or -1.
    int ChannelOf(VoiceId id) const;
    void ApplyVolume(int channel);
    void SweepChunks();

    std::map<const AudioClip*, Chunk> chunks;
    std::vector<Channel> channels;
    float listenerVolume = 1;
};

}  // namespace engine
