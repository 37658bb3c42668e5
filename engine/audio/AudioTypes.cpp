#include "engine/audio/AudioTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"

namespace engine {

void RegisterAudioTypes(Reflection& types) {
    types.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    types.Register<VideoPlayer>("VideoPlayer")
        .Field("clipPath", &VideoPlayer::clipPath)
        .Field("length", &VideoPlayer::length)
        .Field("loop", &VideoPlayer::loop)
        .Field("playOnAwake", &VideoPlayer::playOnAwake);
}

}  // namespace engine
