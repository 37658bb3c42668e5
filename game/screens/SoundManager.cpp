/*
 * Keeps one sound manager alive across scenes and plays effects and music through two audio
 * sources. Awake claims the instance and installs the callbacks for clicks and for the sound
 * setting; Start then applies the saved switches and wires the HUD's buttons. Effects pass through
 * PlaySound, which checks the source and the index before it notifies listeners.
 */
#include "game/screens/SoundManager.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/screens/ManagerUI.h"

namespace game {

void SoundManager::Awake() {
    if (instance) {
        // The return leaves the first manager's instance and callbacks in place.
        GetWorld().Destroy(Owner());
        return;
    }
    instance = this;
    // Buttons and GameData hold these callbacks and can outlive the manager, so they test a Ref
    // before calling it.
    engine::Ref<SoundManager> self(this);
    soundClickAction = [self] {
        if (self) self->PlaySound(SoundEffect::click);
    };
    GameData::soundListener = [self](bool value) {
        if (self) self->SettingSound(value);
    };
    GetWorld().DontDestroyOnLoad(Owner());
}

void SoundManager::Start() {
    if (instance != this) return;
    SettingSound(GameData::soundOn());
    if (audioSourceMusic) audioSourceMusic->SetEnabled(GameData::musicOn());
    if (ManagerUI::instance) AddSoundForButtons(ManagerUI::instance->GetTransform());
}

void SoundManager::OnDestroy() {
    // A rejected copy is destroyed too; without this check it would clear the surviving manager's
    // instance and listener.
    if (instance != this) return;
    instance.Reset();
    GameData::soundListener = nullptr;
}

void SoundManager::PlaySound(int index) {
    // A switched-off effects source ends the call here, so muted effects do not reach onPlaySound
    // either.
    if (!audioSource || !audioSource->IsActiveAndEnabled()) return;
    // With 8 clips, indices 0 to 7 pass; an empty slot in the list is skipped like an index out of
    // range.
    if (index < 0 || index >= int(listAudios.size()) || !listAudios[std::size_t(index)]) return;
    audioSource->PlayOneShot(listAudios[std::size_t(index)]);
    onPlaySound.Invoke(index);
}

void SoundManager::Play(SoundEffect effect) {
    if (instance) instance->PlaySound(effect);
}

void SoundManager::SettingSound(bool soundOn) {
    // Looked up on demand, so an unset audioSource field falls back to the source on this object.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->SetEnabled(soundOn);
}

void SoundManager::SettingMusic(bool musicOn) {
    if (audioSourceMusic) audioSourceMusic->SetEnabled(musicOn);
    PlayRandomMusic();
}

void SoundManager::PlayRandomMusic() {
    // Returning on an empty list guarantees that the random range below holds at least one index.
    if (!audioSourceMusic || listMusics.empty()) return;
    const auto& clip = listMusics[std::size_t(engine::Random::Range(0, int(listMusics.size())))];
    if (clip) audioSourceMusic->PlayOneShot(clip);
}

void SoundManager::AddSoundForButtons(engine::Transform& target) {
    for (engine::Button* b : target.Owner().GetComponentsInChildren<engine::Button>(true))
        AddSoundForButton(*b);
}

void SoundManager::AddSoundForButton(engine::Button& b) {
    // One pass does two jobs: it drops entries whose button is gone, and it removes this button's
    // old listener together with its entry.
    std::erase_if(clickListeners, [&b](auto& entry) {
        if (entry.first != &b) return !entry.first;
        b.onClick.Remove(entry.second);
        return true;
    });
    // Stores the id that Add returns, which Remove needs if the same button is passed in again.
    clickListeners.emplace_back(b, b.onClick.Add(soundClickAction));
}

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& type) {
    type.Field("listAudios", &SoundManager::listAudios)
        .Field("listMusics", &SoundManager::listMusics)
        .Field("audioSource", &SoundManager::audioSource)
        .Field("audioSourceMusic", &SoundManager::audioSourceMusic);
}

}  // namespace game
