#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixerBackend.h"

namespace engine {

/// The default backend: plays nothing, and keeps every event once asked to, so that tests can check
/// the sounds played. It keeps none until then, so a long headless run holds no history.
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

    /// Keep the events from now on (or stop keeping them; those kept stay until taken).
    void KeepEvents(bool keep) { keeping = keep; }
    const std::vector<Event>& Events() const { return events; }
    /// The events so far, which are then forgotten (a long run drains them every frame).
    std::vector<Event> TakeEvents();

private:
    void Record(Event e);

    std::vector<Event> events;
    bool keeping = false;
    float listenerVolume = 1;
};

}  // namespace engine
