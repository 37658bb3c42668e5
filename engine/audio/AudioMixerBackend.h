#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

/// Where the world's sounds go: the desktop backend plays them on the audio device, the headless
/// one records them. Called on the main thread from the frame's handlers.
class AudioMixerBackend {
public:
    using VoiceId = std::uint64_t;

    /// One playing sound: a source's clip or one of its one-shots.
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        /// The source's volume (times the one-shot's scale, 0 when muted), before the listener volume.
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
    };

    virtual ~AudioMixerBackend() = default;
    /// The voice starts now. A voice that does not loop ends by itself after its clip's length.
    virtual void Play(const Voice& voice) = 0;
    /// Ends a voice early; ids of voices that already ended are ignored.
    virtual void Stop(VoiceId id) = 0;
    virtual void SetVoiceVolume(VoiceId id, float volume) = 0;
    /// The world's master volume, 0..1, applied on top of every voice's volume.
    virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace engine
