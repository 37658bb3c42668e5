/*
 * Keeps a single manager across scenes and switches the world's clock between stopped and normal
 * speed.
 */
#include "services/ZS_FacebookManager.h"

#include "engine/core/World.h"
#include "services/KeepFirstInstance.h"

namespace services {

void ZS_FacebookManager::Awake() {
    KeepFirstInstance(instance, *this);
}

void ZS_FacebookManager::OnHideGame(bool isGameShown) {
    GetWorld().SetTimeScale(isGameShown ? 1 : 0);
}

}  // namespace services
