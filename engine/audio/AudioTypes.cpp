/*
 * Registers the audio and video components under the names that data files use for them.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"

namespace engine {

void RegisterAudioTypes(Reflection& types) {
    types.Register<AudioSource>("AudioSource");
    types.Register<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
