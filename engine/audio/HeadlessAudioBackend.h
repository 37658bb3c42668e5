#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixerBackend.h"

namespace engine {

/// The default backend: plays nothing and records every event, so that `sim` can log the sounds
/// played and tests can check them.
class HeadlessAudioBackend : public AudioMixerBackend {
public:
    struct Event {
        enum class Kind { Play, Stop, Volume, ListenerVolume };
        Kind kind = Kind::Play;
        VoiceId voice = 0;
        /// The clip's asset path (Play only).
        std::string clip;
        /// The voice's volume (Play, Volume) or the listener volume (ListenerVolume).
        float volume = 1;
        /// What the player would hear: the voice's volume times the listener volume (Play, Volume).
        float audibleVolume = 1;
        bool loop = false;
        bool oneShot = false;
    };

    void Play(const Voice& voice) override;
    void Stop(VoiceId id) override;
    void SetVoiceVolume(VoiceId id, float volume) override;
    void SetListenerVolume(float volume) override;

    const std::vector<Event>& Events() const { return events; }
    /// The events so far, which are then forgotten (a long run drains them every frame).
    std::vector<Event> TakeEvents();

private:
    std::vector<Event> events;
    float listenerVolume = 1;
};

}  // namespace engine
