#include "engine/audio/VideoPlayer.h"

#include "engine/assets/Reflection.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Frame times summed in floating point land a hair short of the clip's length.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

void VideoPlayer::Play() {
    if (state != State::Stopped) return;
    state = State::Starting;
    playFrame = GetWorld().GetTime().frameCount;
}

void VideoPlayer::Stop() {
    state = State::Stopped;
}

double VideoPlayer::PlaybackTime() const {
    return state == State::Playing ? GetWorld().GetTime().unscaledTime - startTime : 0.0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    const Time& now = GetWorld().GetTime();
    if (state == State::Starting && now.frameCount > playFrame) {
        state = State::Playing;
        startTime = now.unscaledTime;
        started.Invoke(*this);
        return;
    }
    if (state != State::Playing || now.unscaledTime - startTime + kTimeTolerance < length) return;
    if (loop && length > 0) {
        startTime += length;
    } else {
        state = State::Stopped;
    }
    completed.Invoke(*this);
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& type) {
    type.Field("clipPath", &VideoPlayer::clipPath)
        .Field("length", &VideoPlayer::length)
        .Field("loop", &VideoPlayer::loop)
        .Field("playOnAwake", &VideoPlayer::playOnAwake);
}

}  // namespace engine
