#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays a clip, and overlapping one-shots, through the world's AudioMixer.
///
/// Playback runs on unscaled time, as sound does: pausing the game with a time scale of 0 does not
/// pause or end a sound. A non-looping voice ends after its clip's length; a source that is disabled
/// or deactivated stops everything it plays.
class AudioSource : public Component {
public:
    static void Reflect(TypeBuilder<AudioSource>& type);

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    /// Plays `clip` each time the source becomes active and enabled.
    bool playOnAwake = false;

    /// 0..1; applies to the clip and to the one-shots still playing.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);

    /// Starts `clip` from the beginning (restarting it if it plays); one-shots go on.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Plays `sound` once at `volumeScale` times the source's volume, over whatever already plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale = 1);

    /// True while the clip or any one-shot plays.
    bool IsPlaying() const;
    /// Seconds into the clip (wrapped when it loops); 0 when it does not play.
    double PlaybackTime() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        AudioMixer::VoiceId id;
        double start;
        double length;
        float scale;
        bool loop;
    };

    double Now() const;
    bool Playing(const Voice& voice) const;
    float VoiceVolume(const Voice& voice) const { return mute ? 0.0f : volume * voice.scale; }
    void ForgetEnded();
    void ApplyVolume();
    bool CanPlay() const;
    Voice StartVoice(std::shared_ptr<const AudioClip> sound, float scale, bool loops, bool oneShot);

    float volume = 1;
    bool mute = false;
    bool hasMain = false;
    Voice main{};
    std::vector<Voice> oneShots;
};

}  // namespace engine
