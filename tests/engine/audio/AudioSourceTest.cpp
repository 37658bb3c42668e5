/*
 * Drives audio sources in a stepped scene and checks the events that the headless backend records.
 * The source passes plays, stops and volume changes to the world's mixer, and the recorder lists
 * what reaches the backend, in order. TakeEvents hands out the list and starts a new one, so tests
 * call it to look only at what follows. Time moves only through the scene context's steps, which
 * makes clip ends exact to count.
 */
#include <gtest/gtest.h>

#include "SceneTestContext.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

using engine::AudioSource;
using Event = engine::HeadlessAudioBackend::Event;
using Kind = Event::Kind;
using testing_support::SceneTestContext;

namespace {

// The low rate of 1000 keeps the sample list short: 0.5 seconds gives 500 samples, and 500 / 1000
// is the length the clip plays for.
std::shared_ptr<const engine::AudioClip> Clip(std::string path, double seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->path = std::move(path);
    clip->sampleRate = 1000;
    clip->samples.resize(std::size_t(seconds * 1000));
    return clip;
}

struct Fixture {
    // Each step lasts 0.1 seconds. The context must stay the first member, since source and
    // recorder are references into its world.
    SceneTestContext ctx{0.1};
    AudioSource& source = ctx.World().CreateObject("Sound").AddComponent<AudioSource>();
    engine::HeadlessAudioBackend& recorder = ctx.World().Audio().Recorder();

    // Returns copies of the Play events alone, so the result stays usable after TakeEvents has
    // emptied the recorder.
    std::vector<Event> Plays() const {
        std::vector<Event> out;
        for (const Event& e : recorder.Events())
            if (e.kind == Kind::Play) out.push_back(e);
        return out;
    }
};

TEST(AudioSource, OneShotsOverlapEachOtherAndTheClip) {
    Fixture f;
    auto tap = Clip("Sounds/tap", 0.5);
    f.source.clip = Clip("Sounds/music", 2);
    f.source.SetVolume(0.8f);
    f.source.Play();
    f.source.PlayOneShot(tap, 0.5f);
    // Only 0.2 seconds pass, so the first tap of 0.5 seconds is still sounding when the second one
    // starts.
    f.ctx.Step(2);
    f.source.PlayOneShot(tap);
    auto plays = f.Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "Sounds/music");
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_TRUE(plays[1].oneShot && plays[2].oneShot);
    EXPECT_NE(plays[1].voice, plays[2].voice);
    // The source volume times the scale of the one-shot: 0.8 * 0.5 = 0.4. The second tap gives no
    // scale and plays at the full 0.8.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.8f);
    // Three events in all means plays and nothing else. Taking them also clears the list, so the
    // loop below sees only what Stop causes.
    EXPECT_EQ(f.recorder.TakeEvents().size(), 3u);

    // Nothing was stopped to make room for the later sounds; Stop ends all three.
    f.source.Stop();
    std::vector<engine::AudioMixer::VoiceId> stopped;
    for (const Event& e : f.recorder.Events()) {
        EXPECT_EQ(e.kind, Kind::Stop);
        stopped.push_back(e.voice);
    }
    // The voices end in the order they were started, the clip first.
    EXPECT_EQ(stopped, (std::vector{plays[0].voice, plays[1].voice, plays[2].voice}));
    EXPECT_FALSE(f.source.IsPlaying());
}

TEST(AudioSource, PlaysForTheClipLengthOnUnscaledTime) {
    Fixture f;
    f.source.PlayOneShot(Clip("Sounds/coin", 0.5));
    f.ctx.World().SetTimeScale(0);
    // Four steps make 0.4 of the clip's 0.5 seconds; the fifth reaches the end. With the time
    // scale at 0, game time stands still throughout.
    f.ctx.Step(4);
    EXPECT_TRUE(f.source.IsPlaying());
    f.ctx.Step();
    EXPECT_FALSE(f.source.IsPlaying()) << "ended after 0.5 s although the game is paused";

    f.source.clip = Clip("Sounds/loop", 0.3);
    f.source.loop = true;
    f.source.Play();
    f.ctx.Step(4);
    EXPECT_TRUE(f.source.IsPlaying());
    // 0.4 seconds into a loop of 0.3 seconds is 0.1 seconds into its second round.
    EXPECT_NEAR(f.source.PlaybackTime(), 0.1, 1e-9);
    f.source.Owner().SetActive(false);
    EXPECT_FALSE(f.source.IsPlaying());
    EXPECT_EQ(f.recorder.Events().back().kind, Kind::Stop) << "deactivating stops the source";
}

TEST(AudioSource, ListenerVolumeAndSourceVolumeReachTheBackend) {
    Fixture f;
    engine::AudioMixer& mixer = f.ctx.World().Audio();
    mixer.SetListenerVolume(0.5f);
    f.source.clip = Clip("Sounds/music", 10);
    f.source.loop = true;
    f.source.Play();
    f.source.PlayOneShot(Clip("Sounds/win", 1), 0.5f);
    auto plays = f.Plays();
    ASSERT_EQ(plays.size(), 2u);
    // The audible volume includes the listener's 0.5: the clip has 1 * 0.5, and the one-shot has
    // 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(plays[0].audibleVolume, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].audibleVolume, 0.25f);

    // Drops the two Play events, so the list below starts with the first mute.
    f.recorder.TakeEvents();
    f.source.SetMute(true);
    f.source.SetMute(false);
    f.source.SetVolume(0.6f);
    // Out of range on purpose: the last entry of the table and the final check expect it to be
    // held at 1.
    mixer.SetListenerVolume(7);
    struct Expected {
        Kind kind;
        float volume, audible;
    };
    // Two voices are playing, so each change on the source yields two events, the loop before the
    // one-shot. A volume of 0.6 gives 0.6 and 0.6 * 0.5 = 0.3, and the listener at 0.5 halves both
    // to 0.3 and 0.15. The listener's own change gives a single event, not one per voice.
    const Expected expected[] = {
        {Kind::Volume, 0, 0},         {Kind::Volume, 0, 0},       {Kind::Volume, 1, 0.5f},
        {Kind::Volume, 0.5f, 0.25f},  {Kind::Volume, 0.6f, 0.3f}, {Kind::Volume, 0.3f, 0.15f},
        {Kind::ListenerVolume, 1, 1},
    };
    const auto& events = f.recorder.Events();
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_FLOAT_EQ(events[i].volume, expected[i].volume);
        EXPECT_FLOAT_EQ(events[i].audibleVolume, expected[i].audible);
    }
    EXPECT_EQ(mixer.ListenerVolume(), 1);
}

TEST(AudioSource, PlayOnAwakeAndInactiveSources) {
    SceneTestContext ctx;
    engine::Object& o = ctx.World().CreateObject("Music");
    // Deactivated before the component is added, so the clip and playOnAwake can be set before the
    // source wakes.
    o.SetActive(false);
    auto& source = o.AddComponent<AudioSource>();
    source.clip = Clip("Sounds/bgm", 3);
    source.playOnAwake = true;
    source.Play();
    EXPECT_TRUE(ctx.World().Audio().Recorder().Events().empty()) << "an inactive source plays nothing";
    o.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // A single event shows that the Play call made while inactive was dropped and not saved up for
    // the activation.
    ASSERT_EQ(ctx.World().Audio().Recorder().Events().size(), 1u);
    EXPECT_EQ(ctx.World().Audio().Recorder().Events()[0].clip, "Sounds/bgm");
}

}  // namespace
