/*
 * Turns each call into an Event and stores it only while keeping is on. The listener volume is
 * tracked either way, so audible volumes come out right even when it was set before keeping began.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include "engine/assets/AudioClip.h"

namespace engine {

void HeadlessAudioBackend::Play(const Voice& voice) {
    Event e;
    e.kind = Event::Kind::Play;
    e.voice = voice.id;
    // A voice without a clip still gives an event, with an empty path.
    e.clip = voice.clip ? voice.clip->path : std::string();
    e.volume = voice.volume;
    e.audibleVolume = voice.volume * listenerVolume;
    e.loop = voice.loop;
    e.oneShot = voice.oneShot;
    Record(std::move(e));
}

void HeadlessAudioBackend::Stop(VoiceId id) {
    Event e;
    e.kind = Event::Kind::Stop;
    e.voice = id;
    Record(std::move(e));
}

void HeadlessAudioBackend::SetVoiceVolume(VoiceId id, float volume) {
    Event e;
    e.kind = Event::Kind::Volume;
    e.voice = id;
    e.volume = volume;
    e.audibleVolume = volume * listenerVolume;
    Record(std::move(e));
}

void HeadlessAudioBackend::SetListenerVolume(float volume) {
    // Events already kept retain the audible volume of their moment; no further event follows for
    // the voices affected.
    listenerVolume = volume;
    Event e;
    e.kind = Event::Kind::ListenerVolume;
    e.volume = volume;
    e.audibleVolume = volume;
    Record(std::move(e));
}

void HeadlessAudioBackend::Record(Event e) {
    if (keeping) events.push_back(std::move(e));
}

std::vector<HeadlessAudioBackend::Event> HeadlessAudioBackend::TakeEvents() {
    std::vector<Event> out = std::move(events);
    events.clear();
    return out;
}

}  // namespace engine
