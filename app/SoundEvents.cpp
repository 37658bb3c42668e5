/*
 * Listens to one sound manager and logs the index of each effect it plays; the destructor takes
 * the listener off if the manager is still there.
 */
#include "app/SoundEvents.h"

#include "app/EventLog.h"
#include "game/screens/SoundManager.h"

namespace app {

SoundEvents::~SoundEvents() {
    if (game::SoundManager* manager = followed.Get()) manager->onPlaySound.Remove(listener);
}

void SoundEvents::Follow(game::SoundManager* manager) {
    if (!manager || followed.Get() == manager) return;
    followed = *manager;
    listener = manager->onPlaySound.Add([this](int index) { events.Add("sound", {{"index", index}}); });
}

}  // namespace app
