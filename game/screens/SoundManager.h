#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"
#include "game/screens/SoundEffect.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Transform;
}  // namespace engine

namespace game {

/// Plays the game's effects by index (SoundEffect), keeps the music source, applies the saved sound
/// switches and gives the HUD's buttons their click sound. The first one created survives
/// scene loads; later copies remove themselves.
class SoundManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SoundManager>& type);

    /// The live sound manager; empty when there is none.
    static inline engine::Ref<SoundManager> instance;

    std::vector<std::shared_ptr<const engine::AudioClip>> listAudios;
    std::vector<std::shared_ptr<const engine::AudioClip>> listMusics;
    /// Plays the effects; its enabled flag is the effects switch.
    engine::Ref<engine::AudioSource> audioSource;
    /// Optional; its enabled flag is the music switch.
    engine::Ref<engine::AudioSource> audioSourceMusic;
    /// Plays the click; the listener every HUD button gets.
    std::function<void()> soundClickAction;
    /// Each effect that plays, by index, after it started (the run's event log listens).
    engine::Listeners<int> onPlaySound;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Nothing when the effects source is off or the index has no clip.
    void PlaySound(int index);
    void PlaySound(SoundEffect effect) { PlaySound(static_cast<int>(effect)); }
    /// Plays `effect` on the live sound manager, when there is one.
    static void Play(SoundEffect effect);
    void SettingSound(bool soundOn);
    void SettingMusic(bool musicOn);
    void PlayRandomMusic();
    /// Every button in `target` and below it, inactive ones included.
    void AddSoundForButtons(engine::Transform& target);
    /// Never adds the click sound to one button twice.
    void AddSoundForButton(engine::Button& b);

private:
    /// The click listener added to each button, to remove it before adding it again.
    std::vector<std::pair<engine::Ref<engine::Button>, int>> clickListeners;
};

}  // namespace game
