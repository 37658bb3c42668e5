/*
 * Fills two static callback slots so that the layers below can reach the splash and the level
 * manager; each callback looks its target up when called and does nothing without one.
 */
#include "game/GameHooks.h"

#include "channel/FirstIn.h"
#include "engine/core/Object.h"
#include "game/run/LevelManager.h"
#include "game/screens/Splash.h"
#include "services/ZS_RemoteConfigController.h"

namespace game {

void InstallGameHooks() {
    channel::FirstIn::handOver = [](engine::Object& canvas) {
        if (auto* splash = canvas.GetComponent<Splash>()) splash->NextScene();
    };
    services::ZS_RemoteConfigController::rateLevelListener = [](int value) {
        if (auto* levelManager = LevelManager::instance.Get()) levelManager->showRateLevel = value;
    };
}

}  // namespace game
