/*
 * Hands out voice ids, passes voices to the current backend and keeps the listener volume, so that
 * a backend set later can be told the value at once.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

void AudioMixer::SetListenerVolume(float value) {
    listenerVolume = std::clamp(value, 0.0f, 1.0f);
    backend->SetListenerVolume(listenerVolume);
}

void AudioMixer::SetBackend(AudioMixerBackend* value) {
    backend = value ? value : &recorder;
    backend->SetListenerVolume(listenerVolume);
}

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                     bool oneShot) {
    // Numbering carries on when the backend changes, so a new voice does not reuse an id given to
    // the old one.
    VoiceId id = nextVoice++;
    backend->Play({id, std::move(clip), volume, loop, oneShot});
    return id;
}

}  // namespace engine
