/*
 * Plays sounds through the world's mixer and keeps its own record of them: one main voice and a
 * list of one-shots. Each record holds a start time and a length, so whether a voice still plays
 * is worked out from the unscaled clock, without asking the backend. Records of voices that ran
 * out stay until ForgetEnded drops them, which is why the queries test Playing and not just
 * hasMain.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Frame times summed in floating point land a hair short of a clip's length.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

double AudioSource::Now() const {
    return GetWorld().GetTime().unscaledTime;
}

bool AudioSource::Playing(const Voice& voice) const {
    // A clip without length counts as ended even when it loops, which also keeps a zero divisor
    // from the fmod in PlaybackTime.
    if (voice.length <= 0) return false;
    // With the tolerance, a 0.5 s clip has ended at 0.4999999999 s.
    return voice.loop || Now() - voice.start + kTimeTolerance < voice.length;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // Fields may be set before the source is attached; then nothing plays yet.
    if (!hasMain && oneShots.empty()) return;
    // Ended voices go first, so that volumes are sent just for those still playing. At volume 0.5,
    // a one-shot of scale 0.8 gets 0.4.
    ForgetEnded();
    AudioMixer& mixer = GetWorld().Audio();
    if (hasMain) mixer.SetVoiceVolume(main.id, VoiceVolume(main));
    for (const Voice& v : oneShots) mixer.SetVoiceVolume(v.id, VoiceVolume(v));
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(
        fmt::format("AudioSource on '{}' cannot play: it is not active and enabled", Owner().Name()));
    return false;
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<const AudioClip> sound, float scale, bool loops,
                                           bool oneShot) {
    // The record is built with id 0 because VoiceVolume needs its scale before the mixer can
    // return the real id. The length is read here, before `sound` is moved away.
    Voice v{0, Now(), sound->Length(), scale, loops};
    v.id = GetWorld().Audio().Play(std::move(sound), VoiceVolume(v), loops, oneShot);
    return v;
}

void AudioSource::Play() {
    // The clip is tested first, so a source without one stays silent in the log too; CanPlay would
    // warn.
    if (!clip || !CanPlay()) return;
    // The main voice may have run out already; backends ignore the id of an ended voice.
    if (hasMain) GetWorld().Audio().Stop(main.id);
    main = StartVoice(clip, 1, loop, false);
    hasMain = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
    if (!sound || !CanPlay()) return;
    // Clearing ended voices here keeps the list from growing with every one-shot fired.
    ForgetEnded();
    oneShots.push_back(StartVoice(std::move(sound), std::max(0.0f, volumeScale), false, true));
}

void AudioSource::Stop() {
    if (!hasMain && oneShots.empty()) return;
    ForgetEnded();
    AudioMixer& mixer = GetWorld().Audio();
    if (hasMain) mixer.Stop(main.id);
    for (const Voice& v : oneShots) mixer.Stop(v.id);
    hasMain = false;
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    if (hasMain && Playing(main)) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [this](const Voice& v) { return Playing(v); });
}

double AudioSource::PlaybackTime() const {
    if (!hasMain || !Playing(main)) return 0;
    double elapsed = Now() - main.start;
    // Seven seconds into a looping 3 s clip gives 1.
    return main.loop ? std::fmod(elapsed, main.length) : elapsed;
}

void AudioSource::ForgetEnded() {
    if (hasMain && !Playing(main)) hasMain = false;
    std::erase_if(oneShots, [this](const Voice& v) { return !Playing(v); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Volume and mute are registered with their setters, which clamp and update playing voices:
// SetVolume turns 1.5 into 1.
void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
