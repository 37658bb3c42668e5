/*
 * Forwards an effect index to the scene's SoundManager; while none exists, the call does nothing.
 */
#include "game/run/RunSounds.h"

#include "game/screens/SoundManager.h"

namespace game {

void RunSounds::Play(int index) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(index);
}

}  // namespace game
