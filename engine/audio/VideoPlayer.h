#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"

namespace engine {

/// Plays a video clip (the splash film). Headless it shows nothing: after Play, `started` fires in
/// the next frame's Update and the clip then "plays" for `length` seconds of unscaled time, after
/// which `completed` fires (and, when looping, the clip starts over). Disabling the player stops it.
class VideoPlayer : public Component {
public:
    static void Reflect(TypeBuilder<VideoPlayer>& type);

    enum class State { Stopped, Starting, Playing };

    /// The clip's asset path.
    std::string clipPath;
    /// The clip's length in seconds.
    double length = 0;
    bool loop = false;
    /// Plays each time the player becomes active and enabled.
    bool playOnAwake = false;

    /// Called with this player when playback has started, and each time the clip reaches its end.
    Listeners<VideoPlayer&> started;
    Listeners<VideoPlayer&> completed;

    /// Starts from the beginning; a player that is already starting or playing goes on.
    void Play();
    /// Stops without completing.
    void Stop();

    State GetState() const { return state; }
    /// True from Play until Stop or the end of a clip that does not loop.
    bool IsPlaying() const { return state != State::Stopped; }
    /// Seconds into the clip; 0 unless playing.
    double PlaybackTime() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    State state = State::Stopped;
    std::uint64_t playFrame = 0;
    double startTime = 0;
};

}  // namespace engine
