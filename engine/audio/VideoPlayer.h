#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;
class Sprite;
class VideoDecoder;

/// Plays a video clip (`clipPath`, a WebM asset). Play checks that the clip is there and is a
/// WebM file; a missing or malformed one gives one error line and the player stays stopped.
///
/// Where the world has a video backend (the desktop), the clip's frames are decoded in Update in
/// step with unscaled time into a sprite that `targetImage` shows: `started` fires once the first
/// frame is decoded, and a clip that does not decode gives one error line and stops without it.
/// Each end of the clip fires `completed` (and, when looping, the clip starts over).
///
/// Headless (no backend) nothing is decoded: `started` fires in the next frame's Update and the
/// clip "plays" for `length` seconds of unscaled time (until stopped when 0). Disabling the player
/// stops it.
class VideoPlayer : public Component {
public:
    static void Reflect(TypeBuilder<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    enum class State { Stopped, Starting, Playing };

    /// The clip's asset path.
    std::string clipPath;
    /// The clip's length in seconds, for headless playback; 0: unknown, it plays until stopped.
    double length = 0;
    bool loop = false;
    /// Plays each time the player becomes active and enabled.
    bool playOnAwake = false;
    /// Shows the decoded frames (its sprite is replaced by the player's frame once playback starts).
    Ref<Image> targetImage;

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
    /// The decoded frames shown so far since Play (0 headless).
    std::uint64_t FramesShown() const { return framesShown; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartDecoded(double now);
    void AdvanceDecoded(double now);
    /// The next decoded frame's time into `nextTime`; at the clip's end a loop starts over. False
    /// when playback ended (with the error line for a fault).
    bool DecodeNext();
    void ShowNext();
    void Fail(const std::string& error);

    State state = State::Stopped;
    std::uint64_t playFrame = 0;
    double startTime = 0;
    // The file of the clip playing, for error lines.
    std::string clipSource;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<Sprite> frame;
    std::shared_ptr<Sprite> next;
    double nextTime = 0;
    std::uint64_t framesShown = 0;
};

}  // namespace engine
