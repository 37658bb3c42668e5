/*
 * Drives the sound manager against a headless audio backend and judges it by the play events
 * recorded there. SoundScene builds the object inactive, fills its clip lists and activates it; a
 * test then steps the world, calls the manager and collects the clip names through Played. The
 * manager instance and the sound listener are static, and the switches live in a store, so each
 * test builds its own scene with its own store. What a test does before the first step counts as
 * the state saved before the game started.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SceneTestContext.h"
#include "TempStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/screens/SoundManager.h"

using engine::AudioSource;
using game::GameData;
using game::SoundManager;
using Kind = engine::HeadlessAudioBackend::Event::Kind;

namespace {

// The path is what the recorder reports as the clip's name, so it has to differ between clips that
// a test wants to tell apart.
std::shared_ptr<const engine::AudioClip> Clip(std::string path) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->path = std::move(path);
    clip->sampleRate = 1000;
    clip->samples.resize(100);
    return clip;
}

/// A sound manager with a clip "fx<index>" for each effect and one music clip, made before the first
/// frame as a scene would make it.
struct SoundScene {
    // The order of these members matters: the store is in place before the world, and Add needs
    // both the world and the object. Destruction runs in reverse, so the world goes before the
    // store.
    testing_support::TempStore store;
    testing_support::SceneTestContext ctx;
    engine::Object& object = ctx.World().CreateObject("SoundManager");
    SoundManager& sound = Add(object);

    SoundManager& Add(engine::Object& o) {
        // The object stays inactive until its sources and clips are set, so that the manager
        // doesn't wake with empty lists or without its music source.
        o.SetActive(false);
        o.AddComponent<AudioSource>();
        auto& music = ctx.World().CreateObject("Music", &o.GetTransform()).AddComponent<AudioSource>();
        auto& s = o.AddComponent<SoundManager>();
        // Clips are added in index order, so PlaySound(3) has to be heard as "fx3".
        for (int i = 0; i < game::soundEffectCount; ++i)
            s.listAudios.push_back(Clip("fx" + std::to_string(i)));
        s.listMusics.push_back(Clip("music"));
        s.audioSourceMusic = &music;
        o.SetActive(true);
        return s;
    }
    // Taking the events empties the recorder, so each call returns only the clips started since
    // the last one. Events of other kinds are dropped on the way.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const auto& e : ctx.World().Audio().Recorder().TakeEvents())
            if (e.kind == Kind::Play) out.push_back(e.clip);
        return out;
    }
};

using Played = std::vector<std::string>;

TEST(SoundManager, TheFirstOneStaysAndSurvivesSceneLoadsLaterCopiesRemoveThemselves) {
    SoundScene s;
    EXPECT_EQ(SoundManager::instance, &s.sound);
    EXPECT_TRUE(s.object.SurvivesSceneLoad());
    engine::Object& copy = s.ctx.World().CreateObject("SoundManager");
    // The handle turns false once the object is gone, whereas the plain reference would dangle
    // after the step.
    engine::Ref<engine::Object> copyHandle(copy);
    s.Add(copy);
    s.ctx.Step();
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(SoundManager::instance, &s.sound);
    s.ctx.World().Destroy(s.object);
    // The step lets the destruction finish; only then are the static instance and the listener
    // checked.
    s.ctx.Step();
    EXPECT_FALSE(SoundManager::instance);
    EXPECT_FALSE(GameData::soundListener) << "the store's sound switch no longer reaches it";
}

// The clip list runs from 0 to soundEffectCount - 1, so the count itself and -1 are the nearest
// indices outside it. They neither play nor raise onPlaySound, while index 1 played twice gives
// two events.
TEST(SoundManager, PlaysEffectsByIndexOverlappingAndIgnoresIndicesWithoutAClip) {
    SoundScene s;
    s.ctx.Step();
    std::vector<int> heard;
    s.sound.onPlaySound.Add([&](int i) { heard.push_back(i); });
    s.sound.PlaySound(1);
    s.sound.PlaySound(1);
    s.sound.PlaySound(7);
    s.sound.PlaySound(game::soundEffectCount);
    s.sound.PlaySound(-1);
    EXPECT_EQ(s.Played(), (Played{"fx1", "fx1", "fx7"}));
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 7}));
}

TEST(SoundManager, TheSavedSwitchesApplyAtStartAndTheSoundSwitchActsBeforeItIsStored) {
    SoundScene s;
    // Both switches are set before the first step, since that is when the manager applies the
    // saved values to its sources.
    GameData::soundOn(false);
    GameData::musicOn(false);
    s.ctx.Step();
    EXPECT_FALSE(s.sound.audioSource->Enabled());
    EXPECT_FALSE(s.sound.audioSourceMusic->Enabled());
    s.sound.PlaySound(3);
    EXPECT_TRUE(s.Played().empty());

    bool enabledWhenStored = false;
    s.store.Store().SetInt("keySound", 0);
    auto listener = GameData::soundListener;
    // The wrapper calls the manager's own listener first and then looks at both sides: the source
    // must already be on while soundOn() still reads off.
    GameData::soundListener = [&](bool value) {
        listener(value);
        enabledWhenStored = s.sound.audioSource->Enabled() && !GameData::soundOn();
    };
    GameData::soundOn(true);
    EXPECT_TRUE(enabledWhenStored) << "the source is on before the value is stored";
    // The listener is static and the wrapper captures locals by reference, so the manager's own
    // listener is put back before those locals go.
    GameData::soundListener = listener;
    s.sound.PlaySound(3);
    EXPECT_EQ(s.Played(), Played{"fx3"});
}

// The scene has a single music clip, so the random pick is certain to be "music".
TEST(SoundManager, TheMusicSwitchPlaysARandomClip) {
    SoundScene s;
    s.ctx.Step();
    s.sound.SettingMusic(true);
    EXPECT_EQ(s.Played(), Played{"music"});
    s.sound.SettingMusic(false);
    EXPECT_FALSE(s.sound.audioSourceMusic->Enabled());
    EXPECT_TRUE(s.Played().empty());
}

TEST(SoundManager, MusicPicksFollowTheGamesRandomSeed) {
    auto picks = [](std::uint64_t seed) {
        SoundScene s;
        s.sound.listMusics = {Clip("m0"), Clip("m1"), Clip("m2"), Clip("m3")};
        s.ctx.Step();
        // Seeding comes after the first step, so random numbers drawn during start-up can't shift
        // the picks.
        engine::Random::Seed(seed);
        for (int i = 0; i < 12; ++i) s.sound.PlayRandomMusic();
        return s.Played();
    };
    Played first = picks(7);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(picks(7), first) << "the same seed, the same music";
    // Twelve picks from four clips allow 4^12, about 16.8 million, sequences, so two seeds are
    // very unlikely to agree by chance.
    EXPECT_NE(picks(8), first);
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u) << "more than one clip is picked";
}

TEST(SoundManager, ButtonsGetOneClickSoundEachInactiveOnesIncluded) {
    SoundScene s;
    s.ctx.Step();
    engine::Object& hud = s.ctx.World().CreateObject("HUD");
    auto& shown = s.ctx.World().CreateObject("Shown", &hud.GetTransform()).AddComponent<engine::Button>();
    engine::Object& hidden = s.ctx.World().CreateObject("Hidden", &hud.GetTransform());
    auto& later = hidden.AddComponent<engine::Button>();
    hidden.SetActive(false);
    s.sound.AddSoundForButtons(hud.GetTransform());
    // The tree walk has already given this button its sound; the second request must not add
    // another handler, or one click would play twice.
    s.sound.AddSoundForButton(shown);
    EXPECT_EQ(shown.onClick.Count(), 1u);
    EXPECT_EQ(later.onClick.Count(), 1u);
    const std::string click = "fx" + std::to_string(int(game::SoundEffect::click));
    shown.Click();
    EXPECT_EQ(s.Played(), Played{click});
    // The hidden button got its handler while inactive, and is activated here so that it can be
    // clicked.
    hidden.SetActive(true);
    later.Click();
    EXPECT_EQ(s.Played(), Played{click});
}

}  // namespace
