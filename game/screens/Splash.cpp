/*
 * Shows the channel's splash and, one second after NextScene is triggered, loads the game scene.
 */
#include "game/screens/Splash.h"

#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {

constexpr int gameSceneIndex = 1;

}  // namespace

void Splash::Start() {
    channel::SDKManager::Instance(GetWorld()).ShowSplash();
}

void Splash::NextScene() {
    Invoke("LoadGameScene", 1.0f, [this] { LoadGameScene(); });
}

void Splash::LoadGameScene() {
    GetWorld().Scenes().LoadScene(gameSceneIndex);
}

void Splash::Reflect(engine::TypeBuilder<Splash>& type) {
    // Start does not schedule the scene change; it waits for this handler, which is bound by name.
    type.Handler("NextScene", &Splash::NextScene);
}

}  // namespace game
