/*
 * Checks the mixer backend against SDL_mixer's own view of its channels. Voices are started and
 * stopped by the id given to Play, and the tests then ask the library how many channels are
 * playing or paused and how loud one is. The clips with sound last two seconds so that they are
 * still playing when the channels are counted.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/audio/SdlMixerBackend.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(double seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->path = "Sounds/test";
    clip->samples.assign(std::size_t(seconds * clip->sampleRate), 1000);
    return clip;
}

int PlayingChannels() {
    // Channel -1 asks for the number of playing channels, and paused ones are counted too.
    return Mix_Playing(-1);
}

// SDL's dummy audio driver mixes without a device, so the backend's channel handling runs anywhere.
class SdlMixer : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the backend opens, as SDL picks its driver when audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string whyNot;
        backend = engine::SdlMixerBackend::Open(whyNot);
        if (!backend) GTEST_SKIP() << whyNot;
    }
    std::unique_ptr<engine::SdlMixerBackend> backend;
};

TEST_F(SdlMixer, OneShotsOverlapAndStopOneByOne) {
    auto clip = Clip(2);
    backend->Play({1, clip, 1, false, true});
    backend->Play({2, clip, 1, false, true});
    backend->Play({3, Clip(2), 1, true, false});
    EXPECT_EQ(PlayingChannels(), 3);
    backend->Stop(2);
    EXPECT_EQ(PlayingChannels(), 2);
    backend->Stop(2);
    backend->Stop(99);
    EXPECT_EQ(PlayingChannels(), 2) << "ended and unknown voices are ignored";
}

TEST_F(SdlMixer, VoiceVolumesAreScaledByTheListenerVolume) {
    auto clip = Clip(2);
    backend->Play({1, clip, 0.5f, true, false});
    int channel = -1;
    // Mix_AllocateChannels(-1) returns the channel count without changing it; with one voice
    // playing, the loop finds its channel.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    backend->SetListenerVolume(0.5f);
    // Voice 0.5 times listener 0.5 gives a quarter: 32 of 128.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    backend->SetVoiceVolume(1, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    backend->SetListenerVolume(1);
    backend->SetVoiceVolume(1, 1);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlMixer, PausingHoldsEveryVoiceAndResumingLetsThemGoOn) {
    backend->Play({1, Clip(2), 1, true, false});
    backend->Play({2, Clip(2), 1, false, true});
    backend->SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_EQ(PlayingChannels(), 2) << "held, not ended";
    backend->SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(PlayingChannels(), 2);
}

TEST_F(SdlMixer, EmptyClipsPlayNothing) {
    // A missing clip and a clip without samples are both accepted and take no channel.
    backend->Play({1, nullptr, 1, false, true});
    backend->Play({2, std::make_shared<engine::AudioClip>(), 1, false, true});
    EXPECT_EQ(PlayingChannels(), 0);
}

}  // namespace
