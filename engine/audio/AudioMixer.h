#pragma once

#include <memory>

#include "engine/audio/AudioMixerBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {

/// The sound side of one world: the listener (master) volume and the backend that voices go to.
/// Owned by World, so both survive scene loads. Main thread only.
class AudioMixer {
public:
    using VoiceId = AudioMixerBackend::VoiceId;

    /// 0..1; multiplies every voice. Values outside are clamped.
    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float value);

    /// Voices go to `value` from now on (null: back to the headless recorder). The backend must outlive
    /// the world or be reset before it goes; it hears the current listener volume at once.
    void SetBackend(AudioMixerBackend* value);
    AudioMixerBackend& Backend() { return *backend; }
    /// The default backend, which records what played.
    HeadlessAudioBackend& Recorder() { return recorder; }

    /// Starts a voice on the backend and returns its new id.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool oneShot);
    void Stop(VoiceId id) { backend->Stop(id); }
    void SetVoiceVolume(VoiceId id, float volume) { backend->SetVoiceVolume(id, volume); }

private:
    HeadlessAudioBackend recorder;
    AudioMixerBackend* backend = &recorder;
    float listenerVolume = 1;
    VoiceId nextVoice = 1;
};

}  // namespace engine
