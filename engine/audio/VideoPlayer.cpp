/*
 * Drives a clip through Stopped, Starting and Playing. Play loads the clip and opens a decoder if
 * the world has a backend; a later Update starts playback, then either advances decoded frames or
 * compares elapsed time with `length`. Decoding runs one frame ahead: `next` holds the coming
 * picture and `nextTime` its time, and ShowNext swaps it into `frame`, the sprite given to the
 * image. A listener can call Stop or Play during an event, so events fire last or the state is
 * tested again after them.
 */
#include "engine/audio/VideoPlayer.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/VideoBackend.h"
#include "engine/audio/VideoClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Frame times summed in floating point land a hair short of the clip's length.
constexpr double kTimeTolerance = 1e-9;
// A clip whose file gives no length still loops after its last frame has been shown this long.
constexpr double kLastFrameSeconds = 1.0 / 30.0;

}  // namespace

// Defined here because destroying the decoder pointer needs VideoDecoder's full type, which the
// header only declares.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    if (state != State::Stopped) return;
    auto clip = GetWorld().Assets().Load<const VideoClip>(clipPath);
    if (!clip) return;  // the asset database has said why
    // Set before the open, so that Fail can name the file.
    clipSource = clip->source;
    if (VideoBackend* backend = GetWorld().Video()) {
        std::string error;
        decoder = backend->Open(GetWorld().Assets().Root() / clip->source, error);
        if (!decoder) return Fail(error);
    }
    state = State::Starting;
    playFrame = GetWorld().GetTime().frameCount;
    framesShown = 0;
}

void VideoPlayer::Stop() {
    state = State::Stopped;
    // The sprites stay, so the last picture remains and their buffers serve the next Play.
    decoder.reset();
}

double VideoPlayer::PlaybackTime() const {
    return state == State::Playing ? GetWorld().GetTime().unscaledTime - startTime : 0.0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    const Time& now = GetWorld().GetTime();
    // A Play during frame 10 starts in frame 11 at the earliest, even if this Update still runs in
    // frame 10.
    if (state == State::Starting && now.frameCount > playFrame) {
        if (decoder) {
            StartDecoded(now.unscaledTime);
            return;
        }
        state = State::Playing;
        startTime = now.unscaledTime;
        started.Invoke(*this);
        return;
    }
    if (state != State::Playing) return;
    if (decoder) {
        AdvanceDecoded(now.unscaledTime);
        return;
    }
    if (length <= 0 || now.unscaledTime - startTime + kTimeTolerance < length) return;
    if (loop) {
        // Moving the start by `length`, not to the present, carries the overshoot over: at 2.01
        // seconds of a 2-second clip, the new round stands at 0.01.
        startTime += length;
    } else {
        // Set before `completed` fires, since Play does nothing unless the player is stopped.
        state = State::Stopped;
    }
    completed.Invoke(*this);
}

void VideoPlayer::StartDecoded(double now) {
    if (!frame) frame = std::make_shared<Sprite>();
    if (!next) next = std::make_shared<Sprite>();
    frame->path = next->path = clipPath;
    std::string error;
    std::optional<double> first = decoder->Next(*next, error);
    if (!first) {
        Fail(error.empty() ? "the clip holds no frame" : error);
        return;
    }
    // Makes the first frame due at once even if its stamp is not 0: a stamp of 0.5 at time 10
    // gives a start of 9.5.
    startTime = now - *first;
    ShowNext();
    if (targetImage) targetImage->SetSprite(frame);
    if (!DecodeNext()) return;
    state = State::Playing;
    started.Invoke(*this);
}

// With frames due at 0.03 and 0.06 and 0.07 seconds elapsed, both are swapped in and only the
// second is seen. The loop tests `state` and `decoder` each round because a `completed` listener
// may have stopped the player.
void VideoPlayer::AdvanceDecoded(double now) {
    // Shows the latest frame whose time has come; frames a slow frame skipped are dropped.
    while (state == State::Playing && decoder && nextTime <= now - startTime + kTimeTolerance) {
        ShowNext();
        if (!DecodeNext()) return;
    }
}

bool VideoPlayer::DecodeNext() {
    std::string error;
    if (std::optional<double> time = decoder->Next(*next, error)) {
        nextTime = *time;
        return true;
    }
    if (!error.empty()) {
        Fail(error);
        return false;
    }
    bool wasStarting = state == State::Starting;
    if (!loop) {
        // The last frame stays on screen.
        state = State::Stopped;
        decoder.reset();
        if (!wasStarting) completed.Invoke(*this);
        return false;
    }
    // In running playback `nextTime` still holds the last frame's time here. A last frame at 4.9
    // with a stated length of 5 gives 5; with no stated length it gives about 4.933.
    double clipLength = std::max(decoder->Length(), nextTime + kLastFrameSeconds);
    std::optional<double> first;
    if (!decoder->Rewind(error) || !(first = decoder->Next(*next, error))) {
        Fail(error.empty() ? "the clip holds no frame after rewinding" : error);
        return false;
    }
    // The new round's times count from the old round's end, so the last frame stays up until the
    // first is due again.
    startTime += clipLength;
    nextTime = *first;
    if (!wasStarting) completed.Invoke(*this);
    return true;
}

void VideoPlayer::ShowNext() {
    // Swapping avoids a copy and gives `next` the old buffer to decode into, while `frame` remains
    // the same object the image was given.
    std::swap(frame->EditPixels(), next->EditPixels());
    frame->width = next->width;
    frame->height = next->height;
    ++frame->revision;
    ++framesShown;
}

void VideoPlayer::Fail(const std::string& error) {
    Log::Error("{}: the video does not decode: {}", clipSource, error);
    Stop();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& type) {
    type.Field("clipPath", &VideoPlayer::clipPath)
        .Field("length", &VideoPlayer::length)
        .Field("loop", &VideoPlayer::loop)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("targetImage", &VideoPlayer::targetImage);
}

}  // namespace engine
